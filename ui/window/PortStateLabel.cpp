#include "ui/window/PortStateLabel.h"

#include <QComboBox>
#include <QLineEdit>

PortStateLabel::PortStateLabel(QComboBox& ports, QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("lblPortState"));
    // The box's line is what every part that chooses or refreshes the port writes, with the
    // box's own signals blocked or not; the line's own signal always comes.
    if (QLineEdit* line = ports.lineEdit()) {
        setText(line->text());
        connect(line, &QLineEdit::textChanged, this, &QLabel::setText);
    } else {
        setText(ports.currentText());
        connect(&ports, &QComboBox::currentTextChanged, this, &QLabel::setText);
    }
}
