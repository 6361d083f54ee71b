#pragma once

#include "model/UiLanguage.h"

class QString;
class QWidget;

// The input box that asks for one value for several selected rows: a prompt, a title, a
// default answer and the window's OK and Cancel in its language. Returns the answer, or an empty
// text when the box is cancelled (the callers treat both alike).
QString AskValue(QWidget* parent, const QString& prompt, const QString& title,
                 const QString& answer, UiLanguage language);
