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

InfoPanel::InfoPanel(ModuleTable& table, WindowInterface& window, QComboBox* cmbComPort,
                     QComboBox* cmbModuleIndex, QWidget* parent)
    : QGroupBox(parent), table_(table), window_(window), cmbComPort_(cmbComPort),
      cmbModuleIndex_(cmbModuleIndex) {
    setObjectName(QStringLiteral("Frame3"));

    for (int i = 0; i < kLabels; ++i) {
        if (i == 11)
            continue;
        lblModule[size_t(i)] = new QLabel(this);
        lblModule[size_t(i)]->setObjectName(QStringLiteral("lblModule_%1").arg(i));
        lblModule[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The fill order: the model first, then the option lists as the panel has always filled them.
    cmbModuleType = AddOptionBox("cmbModuleType", OptionKind::ModuleType, 0);
    cmbExcitationType = AddOptionBox("cmbExcitationType", OptionKind::Excitation, 4);
    cmbBalanceType = AddOptionBox("cmbBalanceType", OptionKind::Balance, 3);
    cmbACType = AddOptionBox("cmbACType", OptionKind::AC, 5);
    cmbGainType = AddOptionBox("cmbGainType", OptionKind::Gain, 11);
    cmbFilterType = AddOptionBox("cmbFilterType", OptionKind::Filter, 6);
    cmbHoldType = AddOptionBox("cmbHoldType", OptionKind::Hold, 7);
    cmbZeroType = AddOptionBox("cmbZeroType", OptionKind::Zero, 8);
    cmbAdjustType = AddOptionBox("cmbAdjustType", OptionKind::Adjust, 9);
    cmbIntegral = AddOptionBox("cmbIntegral", OptionKind::Integral, 10);

    auto* digits = new DigitKeyEventFilter(this);
    auto* leave =
        new LeaveEventFilter([this](QObject* box) { NumberBoxLeft(static_cast<QLineEdit*>(box)); },
                             [this] { return refusing_; }, this);
    txtModuleNumber = new QLineEdit(this);
    txtModuleNumber->setObjectName(QStringLiteral("txtModuleNumber"));
    txtModuleNumber->installEventFilter(digits);
    txtVer = new QLineEdit(this);
    txtVer->setObjectName(QStringLiteral("txtVer"));
    txtVer->installEventFilter(digits);
    for (QLineEdit* box : {txtModuleNumber, txtVer}) {
        box->installEventFilter(leave);
        box->setMinimumWidth(Twips(this, 700));
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            NumberChanged(box, box == txtVer ? kMaxVersion : kMaxSerialNumber);
        });
    }

    // Copies of the displayed texts, never shown; typing into them does nothing.
    auto* discard = new DiscardKeyEventFilter(this);
    for (int i = 0; i < kMirrors; ++i) {
        auto* mirror = new QLineEdit(this);
        mirror->setObjectName(QStringLiteral("txtModulePar_%1").arg(i));
        mirror->installEventFilter(discard);
        mirror->setVisible(false);
        txtModulePar[size_t(i)] = mirror;
    }

    cmdModuleInfoReceive =
        new QPushButton(WindowTexts::cmdModuleInfoReceive.In(UiLanguage::Chinese), this);
    cmdModuleInfoReceive->setObjectName(QStringLiteral("cmdModuleInfoReceive"));
    cmdModuleInfoSend =
        new QPushButton(WindowTexts::cmdModuleInfoSend.In(UiLanguage::Chinese), this);
    cmdModuleInfoSend->setObjectName(QStringLiteral("cmdModuleInfoSend"));

    lblModuleString = FrameTextLabel(QStringLiteral("lblModuleString"), this, true);
    lblModuleReturnString = FrameTextLabel(QStringLiteral("lblModuleReturnString"), this, true);
    auto* sendCaption =
        new WrappedCaption(WindowTexts::SendStringCaption.In(UiLanguage::Chinese), this);
    sendCaption->setObjectName(QStringLiteral("lblModuleStringCaption"));
    auto* returnCaption =
        new WrappedCaption(WindowTexts::ReturnStringCaption.In(UiLanguage::Chinese), this);
    returnCaption->setObjectName(QStringLiteral("lblModuleReturnStringCaption"));

    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(Twips(this, 60));
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(Twips(this, 90));
    buttons_->addStretch(1);
    buttons_->addWidget(cmdModuleInfoReceive);
    buttons_->addWidget(cmdModuleInfoSend);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid_);
    layout->addLayout(
        FrameTextRows(sendCaption, lblModuleString, returnCaption, lblModuleReturnString));
    layout->addStretch(1);

    // A box is known to assistive tools by the caption beside it.
    for (const auto& [label, box] : LabelledBoxes())
        label->setBuddy(box);

    // The boxes were made in the order the fill runs; the keyboard goes as the eye reads the
    // panel, row by row and left to right, then to the two buttons.
    const QList<QWidget*> reading = {cmbModuleType,        txtModuleNumber,   txtVer,
                                     cmbBalanceType,       cmbExcitationType, cmbACType,
                                     cmbFilterType,        cmbHoldType,       cmbZeroType,
                                     cmbAdjustType,        cmbIntegral,       cmbGainType,
                                     cmdModuleInfoReceive, cmdModuleInfoSend};
    for (qsizetype i = 1; i < reading.size(); ++i)
        setTabOrder(reading[i - 1], reading[i]);

    // activated() also reports the entry already shown being chosen again, after an answer
    // has changed the record's number behind the list.
    connect(cmbModuleIndex_, &QComboBox::currentIndexChanged, this,
            [this] { CardNumberSelected(); });
    connect(cmbModuleIndex_, &QComboBox::activated, this, [this] { CardNumberSelected(); });

    ApplyTexts(UiLanguage::Chinese);
}

void InfoPanel::Arrange(bool wide) {
    wide_ = wide;
    while (grid_->count() > 0) {
        QLayoutItem* item = grid_->itemAt(0);
        grid_->removeItem(item);
        if (item->layout() != buttons_)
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
        grid_->addWidget(pairs[i].first, line, pair * 2);
        grid_->addWidget(pairs[i].second, line, pair * 2 + 1);
    }
    const int gainLine = (int(pairs.size()) + perLine - 1) / perLine;
    grid_->addWidget(lblModule[5], gainLine, 0);
    grid_->addWidget(cmbGainType, gainLine, 1, 1, wide ? 3 : 3);
    if (wide)
        grid_->addLayout(buttons_, gainLine, 4, 1, 4);
    else
        grid_->addLayout(buttons_, gainLine + 1, 0, 1, 4);
    for (int column = 0; column < 8; ++column)
        grid_->setColumnStretch(column, column % 2 == 1 && column / 2 < perLine ? 1 : 0);
}

QList<QPair<QLabel*, QWidget*>> InfoPanel::LabelledBoxes() const {
    return {
        {lblModule[1], cmbModuleType},
        {lblModule[0], txtModuleNumber},
        {lblModule[2], txtVer},
        {lblModule[10], cmbBalanceType},
        {lblModule[3], cmbExcitationType},
        {lblModule[4], cmbACType},
        {lblModule[6], cmbFilterType},
        {lblModule[7], cmbHoldType},
        {lblModule[8], cmbZeroType},
        {lblModule[9], cmbAdjustType},
        {lblModule[12], cmbIntegral},
        {lblModule[5], cmbGainType},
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
    cmdModuleInfoReceive->setText(WindowTexts::cmdModuleInfoReceive.In(language));
    cmdModuleInfoSend->setText(WindowTexts::cmdModuleInfoSend.In(language));
    if (auto* caption = findChild<QLabel*>(QStringLiteral("lblModuleStringCaption")))
        caption->setText(WindowTexts::SendStringCaption.In(language));
    if (auto* caption = findChild<QLabel*>(QStringLiteral("lblModuleReturnStringCaption")))
        caption->setText(WindowTexts::ReturnStringCaption.In(language));
    const LanguageText* texts[kLabels] = {
        &WindowTexts::lblModule0,  &WindowTexts::lblModule1,  &WindowTexts::lblModule2,
        &WindowTexts::lblModule3,  &WindowTexts::lblModule4,  &WindowTexts::lblModule5,
        &WindowTexts::lblModule6,  &WindowTexts::lblModule7,  &WindowTexts::lblModule8,
        &WindowTexts::lblModule9,  &WindowTexts::lblModule10, nullptr,
        &WindowTexts::lblModule12,
    };
    for (int i = 0; i < kLabels; ++i) {
        if (texts[i])
            lblModule[size_t(i)]->setText(texts[i]->In(language));
    }
    // A hidden copy goes by the name of the box it copies.
    const QWidget* copied[kMirrors] = {cmbModuleType,  txtModuleNumber,   txtVer,
                                       cmbBalanceType, cmbExcitationType, cmbACType,
                                       cmbFilterType,  cmbHoldType,       cmbZeroType,
                                       cmbAdjustType,  cmbIntegral,       cmbGainType};
    for (const auto& [label, box] : LabelledBoxes()) {
        const int mirror = int(std::find(std::begin(copied), std::end(copied), box) - copied);
        txtModulePar[size_t(mirror)]->setAccessibleName(label->text());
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
    cmbComPort_->setEditText(PortText(record.ComPort));

    {
        const QSignalBlocker blocker(cmbModuleIndex_);
        cmbModuleIndex_->clear();
        const QStringList cards = CardNumberEntries();
        for (int n = 0; n < cards.size(); ++n)
            cmbModuleIndex_->addItem(cards.at(n), n);
        // A card number outside the list (a damaged file) selects nothing.
        const int card = record.CardNumber;
        cmbModuleIndex_->setCurrentIndex(card >= 0 && card < cards.size() ? card : -1);
    }
    CardNumberSelected();

    // The number boxes still check what they are given (a serial number from a file may not fit
    // its two bytes); only the announcement waits for the end.
    txtModuleNumber->setText(QString::number(table_.Current().SerialNumber));
    txtModulePar[1]->setText(txtModuleNumber->text());
    txtVer->setText(QString::number(table_.Current().Version));
    txtModulePar[2]->setText(txtVer->text());

    for (const OptionBox& option : options_)
        FillOptionBox(option);

    filling_ = false;
    emit Edited();
}

QString InfoPanel::PortText(int port) const {
    // The list's own name for the port: COMn on Windows, a device path elsewhere and for every
    // added device. A port that the list lacks (one from a file) can only show its number.
    const int entry = cmbComPort_->findData(port);
    return entry >= 0 ? PortComboBox::NameAt(cmbComPort_, entry)
                      : QStringLiteral("COM%1").arg(port);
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
    txtModulePar[size_t(option.Mirror)]->setText(option.Box->currentText());
}

void InfoPanel::ClearTexts() {
    for (const OptionBox& option : options_) {
        const QSignalBlocker blocker(option.Box);
        option.Box->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker blocker(cmbModuleIndex_);
        cmbModuleIndex_->setCurrentIndex(-1);
    }
    CardNumberSelected();
    txtModuleNumber->clear();
    txtVer->clear();
}

void InfoPanel::OptionSelected(const OptionBox& option) {
    SetOptionCode(table_.Current(), option.Kind, option.Box->currentData().toInt());
    Announce();
}

std::optional<int> InfoPanel::ChosenCardNumber() const {
    if (cmbModuleIndex_->currentIndex() < 0)
        return std::nullopt;
    return cmbModuleIndex_->currentData().toInt();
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
    return number >= 0 && number <= double(box == txtVer ? kMaxVersion : kMaxSerialNumber);
}

void InfoPanel::NumberChanged(QLineEdit* box, int maximum) {
    double value = 0;
    const AllowedRange allowed{0, maximum};
    if (NumberAccepted(box, &value)) {
        if (box == txtVer)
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
    box->setText(QString::number(box == txtVer ? int(record.Version) : int(record.SerialNumber)));
}
