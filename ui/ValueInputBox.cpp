/*
 * Asks for one line of text in a modal box; a cancelled box and an accepted empty entry both
 * return an empty string.
 */
#include "ui/ValueInputBox.h"

#include <QInputDialog>

QString AskValue(QWidget* parent, const QString& prompt, const QString& title,
                 const QString& answer) {
    QInputDialog box(parent);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(answer);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}
