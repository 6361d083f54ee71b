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

    readAllButton_ = NamedButton("cmdFrame3Receive", this);
    sendAllButton_ = NamedButton("cmdFrame1Send", this);
    balanceButton_ = NamedButton("cmdBalance", this);
    balanceButton_->setVisible(false);
    cardNumberButton_ = NamedButton("cmdFrame3Send", this);
    beckonButton_ = NamedButton("cmdBeckon", this);
    beckonButton_->setVisible(false);

    portCaption_ = new QLineEdit(this);
    portCaption_->setObjectName(QStringLiteral("Text1"));
    portCaption_->setReadOnly(true);
    portCaption_->setFrame(false);
    portCaption_->setFocusPolicy(Qt::NoFocus);
    portCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The area's own background shows through the box: a colour copied from the palette here
    // would stay behind when the palette changes while the window is shown.
    QPalette captionPalette = portCaption_->palette();
    captionPalette.setBrush(QPalette::Base, Qt::transparent);
    portCaption_->setPalette(captionPalette);

    portBox_ = new PortComboBox(this);
    portBox_->setObjectName(QStringLiteral("cmbComPort"));
    // The box shows "COM" and the record's port number, which need not be one of its entries.
    portBox_->setEditable(true);
    portBox_->setInsertPolicy(QComboBox::NoInsert);
    portBox_->lineEdit()->setReadOnly(true);
    portBox_->setMinimumWidth(Twips(this, 1500));
    portBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    portBox_->setMinimumContentsLength(12);

    // The caption box is no label to assistive tools, and a combo box goes by its value on some
    // platforms, by its label alone telling what it is for: a label that is never shown gives
    // the list the caption's text.
    portBoxName_ = new QLabel(this);
    portBoxName_->setObjectName(QStringLiteral("lblComPortName"));
    portBoxName_->setVisible(false);
    portBoxName_->setBuddy(portBox_);

    cardNumberCaption_ = new QLabel(this);
    cardNumberCaption_->setObjectName(QStringLiteral("lblModule_11"));
    cardNumberCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cardNumberBox_ = new QComboBox(this);
    cardNumberBox_->setObjectName(QStringLiteral("cmbModuleIndex"));
    cardNumberBox_->setMaxVisibleItems(16);
    cardNumberBox_->setMinimumContentsLength(4);
    cardNumberBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cardNumberCaption_->setBuddy(cardNumberBox_);
    cardNumberNote_ = new QLabel(this);
    cardNumberNote_->setObjectName(QStringLiteral("lblCardNumberNote"));
    cardNumberNote_->setVisible(false);
    // In a narrow window the note gives way; the port box keeps its room.
    cardNumberNote_->setMinimumWidth(1);

    auto* commands = new QHBoxLayout;
    commands->setSpacing(Twips(this, 90));
    commands->addWidget(readAllButton_);
    commands->addWidget(sendAllButton_);
    commands->addWidget(balanceButton_);
    commands->addWidget(cardNumberButton_);
    commands->addWidget(beckonButton_);
    commands->addStretch(1);

    auto* addresses = new QHBoxLayout;
    addresses->setSpacing(Twips(this, 90));
    addresses->addWidget(portCaption_);
    addresses->addWidget(portBox_);
    addresses->addSpacing(Twips(this, 240));
    addresses->addWidget(cardNumberCaption_);
    addresses->addWidget(cardNumberBox_);
    addresses->addWidget(cardNumberNote_);
    addresses->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    // Two rows of controls; the box's own margins would cost a laptop screen a line of height.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(margins.left(), Twips(this, 45), margins.right(), Twips(this, 45));
    layout->setSpacing(Twips(this, 45));
    layout->addLayout(commands);
    layout->addLayout(addresses);

    // The commands are the window's to run.
    connect(readAllButton_, &QPushButton::clicked, this, &OperationArea::ReadAllRequested);
    connect(sendAllButton_, &QPushButton::clicked, this, &OperationArea::SendAllRequested);
    connect(balanceButton_, &QPushButton::clicked, this, &OperationArea::BalanceRequested);
    connect(cardNumberButton_, &QPushButton::clicked, this,
            &OperationArea::CardNumberChangeRequested);
    connect(beckonButton_, &QPushButton::clicked, this, &OperationArea::BeckonRequested);

    ApplyTexts(UiLanguage::Chinese);
}

void OperationArea::ApplyTexts(UiLanguage language) {
    beckonButton_->setText(WindowTexts::cmdBeckon.In(language));
    setTitle(WindowTexts::Frame6.In(language));
    readAllButton_->setText(WindowTexts::cmdFrame3Receive.In(language));
    sendAllButton_->setText(WindowTexts::cmdFrame1Send.In(language));
    balanceButton_->setText(WindowTexts::cmdBalance.In(language));
    cardNumberButton_->setText(WindowTexts::cmdFrame3Send.In(language));
    portCaption_->setText(WindowTexts::Text1.In(language));
    portCaption_->setFixedWidth(
        portCaption_->fontMetrics().horizontalAdvance(portCaption_->text()) + 8);
    cardNumberCaption_->setText(WindowTexts::lblModule11.In(language));
    // The balance button and the one that changes the card number say what they do, apart from
    // the information page's balance list and the list of card numbers.
    balanceButton_->setAccessibleName(AccessibleTexts::BridgeBalance.In(language));
    portCaption_->setAccessibleName(portCaption_->text());
    portBoxName_->setText(portCaption_->text());
    portBox_->setAccessibleName(portCaption_->text());
    // The box's text is where the keyboard is for assistive tools.
    portBox_->lineEdit()->setAccessibleName(portCaption_->text());
    cardNumberButton_->setAccessibleName(AccessibleTexts::CardNumberChange.In(language));
}

void OperationArea::ShowCardNumberNote(const QString& note, const QString& detail) {
    cardNumberNote_->setText(note);
    cardNumberNote_->setToolTip(detail);
    cardNumberNote_->setVisible(!note.isEmpty());
    // Read out with the list, for those who do not see the label beside it.
    cardNumberBox_->setAccessibleDescription(detail);
}

void OperationArea::DisableModuleCommands() {
    readAllButton_->setEnabled(false);
    sendAllButton_->setEnabled(false);
    balanceButton_->setEnabled(false);
    cardNumberButton_->setEnabled(false);
    cardNumberCaption_->setEnabled(false);
}

void OperationArea::ShowBalanceCommand(bool shown) {
    balanceButton_->setVisible(shown);
}
