#pragma once

#include <QMessageBox>

#include "protocol/WindowInterface.h"

// The standard icon that fits a message: a question where the user chooses (OK and Cancel),
// information for the outcome of a search (`moduleCount` modules found, or none), and a warning
// for everything else, which is a failure or a refusal.
QMessageBox::Icon MessageIconFor(const QString& text, MessageButtons buttons, int language,
                                 int moduleCount);

// Widens the box so that the window manager has room for the whole title beside its buttons; a
// box sized to a short text would show "Module Setup" as "M... up".
void WidenForTitle(QMessageBox& box);
