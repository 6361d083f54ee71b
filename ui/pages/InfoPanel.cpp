#include "ui/pages/InfoPanel.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "model/AllowedRange.h"
#include "model/LeadingNumber.h"
#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/SentFields.h"
#include "protocol/WindowInterface.h"
#include "ui/grid/DigitKeyEventFilter.h"
#include "ui/grid/Twips.h"
#include "ui/pages/ElidingComboBox.h"
#include "ui/pages/FrameTextView.h"
#include "ui/pages/LeaveEventFilter.h"
#include "ui/pages/PortComboBox.h"
#include "ui/pages/WrappedCaption.h"
#include "ui/texts/CardNumberTexts.h"
#include "ui/texts/WindowTexts.h"

namespace {

constexpr int kMaxSerialNumber = 65535;
constexpr int kMaxVersion = 255;

} // namespace

InfoPanel::InfoPanel(ModuleTable& table, WindowInterface& window, QComboBox* portBox,
                     QComboBox* cardNumberBox, QWidget* parent)
    : QGroupBox(parent), table_(table), window_(window), portBox_(portBox),
      cardNumberBox_(cardNumberBox) {
    setObjectName(QStringLiteral("Frame3"));

    for (int i = 0; i < kCaptions; ++i) {
        if (i == 11)
            continue;
        captions_[size_t(i)] = new QLabel(this);
        captions_[size_t(i)]->setObjectName(QStringLiteral("lblModule_%1").arg(i));
        captions_[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The fill order: the model first, then the option lists as the panel has always filled them.
    modelBox_ = AddOptionBox("cmbModuleType", OptionKind::ModuleType, 0);
    excitationBox_ = AddOptionBox("cmbExcitationType", OptionKind::Excitation, 4);
    balanceBox_ = AddOptionBox("cmbBalanceType", OptionKind::Balance, 3);
    couplingBox_ = AddOptionBox("cmbACType", OptionKind::AC, 5);
    gainBox_ = AddOptionBox("cmbGainType", OptionKind::Gain, 11);
    filterBox_ = AddOptionBox("cmbFilterType", OptionKind::Filter, 6);
    holdBox_ = AddOptionBox("cmbHoldType", OptionKind::Hold, 7);
    zeroAdjustBox_ = AddOptionBox("cmbZeroType", OptionKind::Zero, 8);
    gainAdjustBox_ = AddOptionBox("cmbAdjustType", OptionKind::Adjust, 9);
    integralBox_ = AddOptionBox("cmbIntegral", OptionKind::Integral, 10);

    auto* digits = new DigitKeyEventFilter(this);
    auto* leave =
        new LeaveEventFilter([this](QObject* box) { NumberBoxLeft(static_cast<QLineEdit*>(box)); },
                             [this] { return refusing_; }, this);
    serialNumberBox_ = new QLineEdit(this);
    serialNumberBox_->setObjectName(QStringLiteral("txtModuleNumber"));
    serialNumberBox_->installEventFilter(digits);
    versionBox_ = new QLineEdit(this);
    versionBox_->setObjectName(QStringLiteral("txtVer"));
    versionBox_->installEventFilter(digits);
    for (QLineEdit* box : {serialNumberBox_, versionBox_}) {
        box->installEventFilter(leave);
        box->setMinimumWidth(Twips(this, 700));
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            NumberChanged(box, box == versionBox_ ? kMaxVersion : kMaxSerialNumber);
        });
    }

    // Copies of the displayed texts, never shown; typing into them does nothing.
    auto* discard = new DiscardKeyEventFilter(this);
    for (int i = 0; i < kCopies; ++i) {
        auto* mirror = new QLineEdit(this);
        mirror->setObjectName(QStringLiteral("txtModulePar_%1").arg(i));
        mirror->installEventFilter(discard);
        mirror->setVisible(false);
        textCopies_[size_t(i)] = mirror;
    }

    readButton_ = new QPushButton(WindowTexts::cmdModuleInfoReceive.In(UiLanguage::Chinese), this);
    readButton_->setObjectName(QStringLiteral("cmdModuleInfoReceive"));
    sendButton_ = new QPushButton(WindowTexts::cmdModuleInfoSend.In(UiLanguage::Chinese), this);
    sendButton_->setObjectName(QStringLiteral("cmdModuleInfoSend"));

    sendText_ = FrameTextLabel(QStringLiteral("lblModuleString"), this, true);
    returnText_ = FrameTextLabel(QStringLiteral("lblModuleReturnString"), this, true);
    auto* sendCaption =
        new WrappedCaption(WindowTexts::SendStringCaption.In(UiLanguage::Chinese), this);
    sendCaption->setObjectName(QStringLiteral("lblModuleStringCaption"));
    auto* returnCaption =
        new WrappedCaption(WindowTexts::ReturnStringCaption.In(UiLanguage::Chinese), this);
    returnCaption->setObjectName(QStringLiteral("lblModuleReturnStringCaption"));

    rows_ = new QGridLayout;
    rows_->setHorizontalSpacing(Twips(this, 60));
    buttonRow_ = new QHBoxLayout;
    buttonRow_->setSpacing(Twips(this, 90));
    buttonRow_->addStretch(1);
    buttonRow_->addWidget(readButton_);
    buttonRow_->addWidget(sendButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows_);
    layout->addLayout(FrameTextRows(sendCaption, sendText_, returnCaption, returnText_));
    layout->addStretch(1);

    // A box is known to assistive tools by the caption beside it.
    for (const auto& [label, box] : LabelledBoxes())
        label->setBuddy(box);

    // The boxes were made in the order the fill runs; the keyboard goes as the eye reads the
    // panel, row by row and left to right, then to the two buttons.
    const QList<QWidget*> reading = {modelBox_,      serialNumberBox_, versionBox_,  balanceBox_,
                                     excitationBox_, couplingBox_,     filterBox_,   holdBox_,
                                     zeroAdjustBox_, gainAdjustBox_,   integralBox_, gainBox_,
                                     readButton_,    sendButton_};
    for (qsizetype i = 1; i < reading.size(); ++i)
        setTabOrder(reading[i - 1], reading[i]);

    // activated() also reports the entry already shown being chosen again, after an answer
    // has changed the record's number behind the list.
    connect(cardNumberBox_, &QComboBox::currentIndexChanged, this,
            [this] { CardNumberSelected(); });
    connect(cardNumberBox_, &QComboBox::activated, this, [this] { CardNumberSelected(); });
    // The page's commands are the window's to run.
    connect(readButton_, &QPushButton::clicked, this, &InfoPanel::ReadRequested);
    connect(sendButton_, &QPushButton::clicked, this, &InfoPanel::SendRequested);

    ApplyTexts(UiLanguage::Chinese);
}

void InfoPanel::Arrange(bool wide) {
    wide_ = wide;
    while (rows_->count() > 0) {
        QLayoutItem* item = rows_->itemAt(0);
        rows_->removeItem(item);
        if (item->layout() != buttonRow_)
            delete item; // the widget item only; the widget stays
    }
    // The rows of the panel; a narrow window puts two of a row's pairs on each line, and the
    // gain has a line of its own.
    QList<QPair<QLabel*, QWidget*>> pairs = LabelledBoxes();
    pairs.removeLast();
    const int perLine = wide ? 4 : 2;
    for (int i = 0; i < pairs.size(); ++i) {
        const int line = i / perLine;
        const int pair = i % perLine;
        rows_->addWidget(pairs[i].first, line, pair * 2);
        rows_->addWidget(pairs[i].second, line, pair * 2 + 1);
    }
    const int gainLine = (int(pairs.size()) + perLine - 1) / perLine;
    rows_->addWidget(captions_[5], gainLine, 0);
    rows_->addWidget(gainBox_, gainLine, 1, 1, wide ? 3 : 3);
    if (wide)
        rows_->addLayout(buttonRow_, gainLine, 4, 1, 4);
    else
        rows_->addLayout(buttonRow_, gainLine + 1, 0, 1, 4);
    for (int column = 0; column < 8; ++column)
        rows_->setColumnStretch(column, column % 2 == 1 && column / 2 < perLine ? 1 : 0);
}

QList<QPair<QLabel*, QWidget*>> InfoPanel::LabelledBoxes() const {
    return {
        {captions_[1], modelBox_},      {captions_[0], serialNumberBox_},
        {captions_[2], versionBox_},    {captions_[10], balanceBox_},
        {captions_[3], excitationBox_}, {captions_[4], couplingBox_},
        {captions_[6], filterBox_},     {captions_[7], holdBox_},
        {captions_[8], zeroAdjustBox_}, {captions_[9], gainAdjustBox_},
        {captions_[12], integralBox_},  {captions_[5], gainBox_},
    };
}

void InfoPanel::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    const bool wide = width() >= wideMinimum_;
    if (wide != wide_)
        Arrange(wide);
}

QComboBox* InfoPanel::AddOptionBox(const char* name, OptionKind kind, int mirror) {
    auto* box = new ElidingComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    // The long gain and excitation lists show in full in the drop-down, not in the closed box.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(3);
    options_.append(OptionBox{box, kind, mirror});
    const OptionBox option = options_.last();
    const auto selected = [this, option](int index) {
        if (index >= 0)
            OptionSelected(option);
    };
    // activated() also reports the user choosing the entry already shown, which differs from
    // the record after a read.
    connect(box, &QComboBox::currentIndexChanged, this, selected);
    connect(box, &QComboBox::activated, this, selected);
    return box;
}

void InfoPanel::ApplyTexts(UiLanguage language) {
    setTitle(WindowTexts::Frame3.In(language));
    readButton_->setText(WindowTexts::cmdModuleInfoReceive.In(language));
    sendButton_->setText(WindowTexts::cmdModuleInfoSend.In(language));
    if (auto* caption = findChild<QLabel*>(QStringLiteral("lblModuleStringCaption")))
        caption->setText(WindowTexts::SendStringCaption.In(language));
    if (auto* caption = findChild<QLabel*>(QStringLiteral("lblModuleReturnStringCaption")))
        caption->setText(WindowTexts::ReturnStringCaption.In(language));
    const LanguageText* texts[kCaptions] = {
        &WindowTexts::lblModule0,  &WindowTexts::lblModule1,  &WindowTexts::lblModule2,
        &WindowTexts::lblModule3,  &WindowTexts::lblModule4,  &WindowTexts::lblModule5,
        &WindowTexts::lblModule6,  &WindowTexts::lblModule7,  &WindowTexts::lblModule8,
        &WindowTexts::lblModule9,  &WindowTexts::lblModule10, nullptr,
        &WindowTexts::lblModule12,
    };
    for (int i = 0; i < kCaptions; ++i) {
        if (texts[i])
            captions_[size_t(i)]->setText(texts[i]->In(language));
    }
    // A hidden copy goes by the name of the box it copies.
    const QWidget* copied[kCopies] = {modelBox_,      serialNumberBox_, versionBox_,  balanceBox_,
                                      excitationBox_, couplingBox_,     filterBox_,   holdBox_,
                                      zeroAdjustBox_, gainAdjustBox_,   integralBox_, gainBox_};
    for (const auto& [label, box] : LabelledBoxes()) {
        const int mirror = int(std::find(std::begin(copied), std::end(copied), box) - copied);
        textCopies_[size_t(mirror)]->setAccessibleName(label->text());
    }
    CardNumberSelected();
    // The width below which the rows of four pairs would squeeze their labels.
    Arrange(true);
    wideMinimum_ = minimumSizeHint().width();
    Arrange(width() >= wideMinimum_);
}

void InfoPanel::FillInfoPanel() {
    // The fill shows the record and stores nothing of it: a code beyond a list shows as its
    // unknown entry and stays what it is. The record is announced once, at the end: one preview
    // instead of one per box.
    filling_ = true;
    const ModuleRecord& record = table_.Current();
    portBox_->setEditText(PortText(record.ComPort));

    {
        const QSignalBlocker blocker(cardNumberBox_);
        cardNumberBox_->clear();
        const QStringList cards = CardNumberEntries();
        for (int n = 0; n < cards.size(); ++n)
            cardNumberBox_->addItem(cards.at(n), n);
        // A card number outside the list (a damaged file) selects nothing.
        const int card = record.CardNumber;
        cardNumberBox_->setCurrentIndex(card >= 0 && card < cards.size() ? card : -1);
    }
    CardNumberSelected();

    // The number boxes still check what they are given (a serial number from a file may not fit
    // its two bytes); only the announcement waits for the end.
    serialNumberBox_->setText(QString::number(table_.Current().SerialNumber));
    textCopies_[1]->setText(serialNumberBox_->text());
    versionBox_->setText(QString::number(table_.Current().Version));
    textCopies_[2]->setText(versionBox_->text());

    for (const OptionBox& option : options_)
        FillOptionBox(option);

    filling_ = false;
    emit Edited();
}

QString InfoPanel::PortText(int port) const {
    // The list's own name for the port: COMn on Windows, a device path elsewhere and for every
    // added device. A port that the list lacks (one from a file) can only show its number.
    const int entry = portBox_->findData(port);
    return entry >= 0 ? PortComboBox::NameAt(portBox_, entry) : QStringLiteral("COM%1").arg(port);
}

void InfoPanel::Announce() {
    if (filling_)
        return;
    emit Edited();
    emit UserEdited();
}

void InfoPanel::FillOptionBox(const OptionBox& option) {
    {
        const QSignalBlocker blocker(option.Box);
        option.Box->clear();
        const QStringList entries = OptionEntries(option.Kind, table_.Language);
        for (int code = 0; code < entries.size(); ++code)
            option.Box->addItem(entries.at(code), code);
        option.Box->setCurrentIndex(
            EntryForCode(option.Kind, OptionCodeOf(table_.Current(), option.Kind)));
        option.Box->view()->setMinimumWidth(option.Box->view()->sizeHintForColumn(0) + 24);
    }
    textCopies_[size_t(option.Mirror)]->setText(option.Box->currentText());
}

void InfoPanel::ClearTexts() {
    for (const OptionBox& option : options_) {
        const QSignalBlocker blocker(option.Box);
        option.Box->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker blocker(cardNumberBox_);
        cardNumberBox_->setCurrentIndex(-1);
    }
    CardNumberSelected();
    serialNumberBox_->clear();
    versionBox_->clear();
}

void InfoPanel::OptionSelected(const OptionBox& option) {
    SetOptionCode(table_.Current(), option.Kind, option.Box->currentData().toInt());
    Announce();
}

std::optional<int> InfoPanel::ChosenCardNumber() const {
    if (cardNumberBox_->currentIndex() < 0)
        return std::nullopt;
    return cardNumberBox_->currentData().toInt();
}

QWidget* InfoPanel::FieldBox(InfoField field) const {
    switch (field) {
    case InfoField::TypeCode:
        return modelBox_;
    case InfoField::SerialNumber:
        return serialNumberBox_;
    case InfoField::Version:
        return versionBox_;
    case InfoField::BalanceType:
        return balanceBox_;
    case InfoField::ExcitationType:
        return excitationBox_;
    case InfoField::ACType:
        return couplingBox_;
    case InfoField::FilterType:
        return filterBox_;
    case InfoField::HoldType:
        return holdBox_;
    case InfoField::ZeroType:
        return zeroAdjustBox_;
    case InfoField::AdjustType:
        return gainAdjustBox_;
    case InfoField::IntegralType:
        return integralBox_;
    case InfoField::GainType:
        return gainBox_;
    }
    return nullptr;
}

void InfoPanel::CardNumberSelected() {
    // Every command but the card number change goes to the module's own number; a list that
    // shows another one says so, or a Send would seem to go to the number shown.
    const std::optional<int> chosen = ChosenCardNumber();
    const int moduleCard = table_.Current().CardNumber;
    if (!chosen || *chosen == moduleCard) {
        emit CardNumberNote(QString(), QString());
        return;
    }
    emit CardNumberNote(CardNumberTexts::ModuleCard(table_.Language, moduleCard),
                        CardNumberTexts::ChosenNotYetTaken(table_.Language, moduleCard, *chosen));
}

bool InfoPanel::NumberAccepted(const QLineEdit* box, double* value) const {
    const double number = std::nearbyint(LeadingNumber(box->text()));
    if (value)
        *value = number;
    return number >= 0 && number <= double(box == versionBox_ ? kMaxVersion : kMaxSerialNumber);
}

void InfoPanel::NumberChanged(QLineEdit* box, int maximum) {
    double value = 0;
    const AllowedRange allowed{0, maximum};
    if (NumberAccepted(box, &value)) {
        if (box == versionBox_)
            table_.Current().Version = uint8_t(value);
        else
            table_.Current().SerialNumber = int32_t(value);
        Announce();
        return;
    }
    refusing_ = true;
    window_.ShowDetailedMessage(MessageTexts::InputDataError.In(table_.Language),
                                MessageTexts::TitleModuleSetup.In(table_.Language),
                                AllowedRangeText(allowed, table_.Language));
    refusing_ = false;
    // The whole text is selected, so the next key replaces it.
    box->setSelection(0, int(box->text().size()));
}

void InfoPanel::NumberBoxLeft(QLineEdit* box) {
    if (NumberAccepted(box))
        return;
    // The refused text stored nothing: what stays in sight is what a write would send.
    const ModuleRecord& record = table_.Current();
    const QSignalBlocker blocker(box);
    box->setText(
        QString::number(box == versionBox_ ? int(record.Version) : int(record.SerialNumber)));
}
