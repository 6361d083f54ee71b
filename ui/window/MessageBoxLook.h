#pragma once

#include <QMessageBox>

#include "protocol/WindowInterface.h"

// The standard icon of a message box: a question where the user chooses (OK and Cancel), a
// warning for everything else, which is a failure or a refusal. Outcomes come as information
// (WindowInterface::ShowInformation).
QMessageBox::Icon MessageIconFor(MessageButtons buttons);

// Widens the box so that the window manager has room for the whole title beside its buttons; a
// box sized to a short text would show "Module Setup" as "M... up".
void WidenForTitle(QMessageBox& box);

// Keeps the box's default button the default while the "Show Details..." button that a box with
// a detail adds has the focus: that button would otherwise take Return once it was clicked.
void KeepDefaultButton(QMessageBox& box);
