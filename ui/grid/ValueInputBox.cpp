/*
 * Builds a text dialog, runs it modally and returns what was typed, so the caller waits until it
 * closes.
 */
#include "ui/grid/ValueInputBox.h"

#include <QInputDialog>

#include "ui/texts/WindowTexts.h"

QString AskValue(QWidget* parent, const QString& prompt, const QString& title,
                 const QString& answer, UiLanguage language) {
    QInputDialog box(parent);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(answer);
    // Set here so that `language` decides the button texts, not Qt's own translation.
    box.setOkButtonText(WindowTexts::ButtonOk.In(language));
    box.setCancelButtonText(WindowTexts::ButtonCancel.In(language));
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}
