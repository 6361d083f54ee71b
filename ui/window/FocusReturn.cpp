#include "ui/window/FocusReturn.h"

#include <QApplication>

FocusReturn::FocusReturn() : had_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
    // A control that the box's answer hid or disabled cannot take it; the window then keeps
    // whatever Qt chose.
    if (!had_ || !had_->isVisible() || !had_->isEnabled())
        return;
    QWidget* window = had_->window();
    if (!window->isActiveWindow())
        window->activateWindow();
    if (QApplication::focusWidget() != had_)
        had_->setFocus(Qt::ActiveWindowFocusReason);
}
