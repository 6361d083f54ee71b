#include "ui/window/OperationArea.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/grid/Twips.h"
#include "ui/pages/PortComboBox.h"
#include "ui/texts/AccessibleTexts.h"
#include "ui/texts/WindowTexts.h"

namespace {

QPushButton* NamedButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

OperationArea::OperationArea(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame6"));

    cmdFrame3Receive = NamedButton("cmdFrame3Receive", this);
    cmdFrame1Send = NamedButton("cmdFrame1Send", this);
    cmdBalance = NamedButton("cmdBalance", this);
    cmdBalance->setVisible(false);
    cmdFrame3Send = NamedButton("cmdFrame3Send", this);
    cmdBeckon = NamedButton("cmdBeckon", this);
    cmdBeckon->setVisible(false);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFrame(false);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The area's own background shows through the box: a colour copied from the palette here
    // would stay behind when the palette changes while the window is shown.
    QPalette captionPalette = Text1->palette();
    captionPalette.setBrush(QPalette::Base, Qt::transparent);
    Text1->setPalette(captionPalette);

    cmbComPort = new PortComboBox(this);
    cmbComPort->setObjectName(QStringLiteral("cmbComPort"));
    // The box shows "COM" and the record's port number, which need not be one of its entries.
    cmbComPort->setEditable(true);
    cmbComPort->setInsertPolicy(QComboBox::NoInsert);
    cmbComPort->lineEdit()->setReadOnly(true);
    cmbComPort->setMinimumWidth(Twips(this, 1500));
    cmbComPort->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbComPort->setMinimumContentsLength(12);

    // The caption box is no label to assistive tools, and a combo box goes by its value on some
    // platforms, by its label alone telling what it is for: a label that is never shown gives
    // the list the caption's text.
    lblComPortName = new QLabel(this);
    lblComPortName->setObjectName(QStringLiteral("lblComPortName"));
    lblComPortName->setVisible(false);
    lblComPortName->setBuddy(cmbComPort);

    lblModule11 = new QLabel(this);
    lblModule11->setObjectName(QStringLiteral("lblModule_11"));
    lblModule11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbModuleIndex = new QComboBox(this);
    cmbModuleIndex->setObjectName(QStringLiteral("cmbModuleIndex"));
    cmbModuleIndex->setMaxVisibleItems(16);
    cmbModuleIndex->setMinimumContentsLength(4);
    cmbModuleIndex->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblModule11->setBuddy(cmbModuleIndex);
    lblCardNumberNote = new QLabel(this);
    lblCardNumberNote->setObjectName(QStringLiteral("lblCardNumberNote"));
    lblCardNumberNote->setVisible(false);
    // In a narrow window the note gives way; the port box keeps its room.
    lblCardNumberNote->setMinimumWidth(1);

    auto* commands = new QHBoxLayout;
    commands->setSpacing(Twips(this, 90));
    commands->addWidget(cmdFrame3Receive);
    commands->addWidget(cmdFrame1Send);
    commands->addWidget(cmdBalance);
    commands->addWidget(cmdFrame3Send);
    commands->addWidget(cmdBeckon);
    commands->addStretch(1);

    auto* addresses = new QHBoxLayout;
    addresses->setSpacing(Twips(this, 90));
    addresses->addWidget(Text1);
    addresses->addWidget(cmbComPort);
    addresses->addSpacing(Twips(this, 240));
    addresses->addWidget(lblModule11);
    addresses->addWidget(cmbModuleIndex);
    addresses->addWidget(lblCardNumberNote);
    addresses->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    // Two rows of controls; the box's own margins would cost a laptop screen a line of height.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins.left(), Twips(this, 45), margins.right(), Twips(this, 45));
    layout->setSpacing(Twips(this, 45));
    layout->addLayout(commands);
    layout->addLayout(addresses);

    ApplyTexts(UiLanguage::Chinese);
}

void OperationArea::ApplyTexts(UiLanguage language) {
    cmdBeckon->setText(WindowTexts::cmdBeckon.In(language));
    setTitle(WindowTexts::Frame6.In(language));
    cmdFrame3Receive->setText(WindowTexts::cmdFrame3Receive.In(language));
    cmdFrame1Send->setText(WindowTexts::cmdFrame1Send.In(language));
    cmdBalance->setText(WindowTexts::cmdBalance.In(language));
    cmdFrame3Send->setText(WindowTexts::cmdFrame3Send.In(language));
    Text1->setText(WindowTexts::Text1.In(language));
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(Text1->text()) + 8);
    lblModule11->setText(WindowTexts::lblModule11.In(language));
    // The balance button and the one that changes the card number say what they do, apart from
    // the information page's balance list and the list of card numbers.
    cmdBalance->setAccessibleName(AccessibleTexts::BridgeBalance.In(language));
    Text1->setAccessibleName(Text1->text());
    lblComPortName->setText(Text1->text());
    cmbComPort->setAccessibleName(Text1->text());
    // The box's text is where the keyboard is for assistive tools.
    cmbComPort->lineEdit()->setAccessibleName(Text1->text());
    cmdFrame3Send->setAccessibleName(AccessibleTexts::CardNumberChange.In(language));
}

void OperationArea::ShowCardNumberNote(const QString& note, const QString& detail) {
    lblCardNumberNote->setText(note);
    lblCardNumberNote->setToolTip(detail);
    lblCardNumberNote->setVisible(!note.isEmpty());
    // Read out with the list, for those who do not see the label beside it.
    cmbModuleIndex->setAccessibleDescription(detail);
}
