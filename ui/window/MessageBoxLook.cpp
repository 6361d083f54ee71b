#include "ui/window/MessageBoxLook.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// The title bar's own buttons and icon, and the frame's edges, at the usual sizes.
constexpr int kTitleBarExtras = 160;

} // namespace

QMessageBox::Icon MessageIconFor(MessageButtons buttons) {
    return buttons == MessageButtons::OkCancel ? QMessageBox::Question : QMessageBox::Warning;
}

void WidenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // Title bars commonly use a bold face a little larger than the text's.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.1);
    const int width =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    // QMessageBox sizes itself from its layout and ignores a minimum width set on the box.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void KeepDefaultButton(QMessageBox& box) {
    // Only the details button: Return on a Cancel that the user moved to still means Cancel.
    for (QAbstractButton* button : box.buttons()) {
        auto* push = qobject_cast<QPushButton*>(button);
        if (push && push != box.defaultButton() &&
            box.buttonRole(button) == QMessageBox::ActionRole)
            push->setAutoDefault(false);
    }
}
