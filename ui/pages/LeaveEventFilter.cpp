/*
 * Turns the key and focus events of a watched widget into calls of left_, and passes them all on
 * to the base filter, so that the widget still handles them.
 */
#include "ui/pages/LeaveEventFilter.h"

#include <QFocusEvent>
#include <QKeyEvent>

LeaveEventFilter::LeaveEventFilter(std::function<void(QObject*)> left, std::function<bool()> hold,
                                   QObject* parent)
    : QObject(parent), left_(std::move(left)), hold_(std::move(hold)) {}

bool LeaveEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (hold_ && hold_())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return followed by Tab can call left_ twice for one box, so the callback must bear
        // repeats.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            left_(watched);
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            left_(watched);
    }
    return QObject::eventFilter(watched, event);
}
