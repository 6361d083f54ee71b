/*
 * Keeps three things in step: the number in the box, the frequencies offered by the two options,
 * and the divisor behind them. Typing goes through TextChanged, which recomputes the offers;
 * choosing an option goes the other way, through ChooseOption, which writes its frequency into the
 * box. Leaving the box forces the number into the limits or onto an offer. Only Ok turns the
 * divisor and the marked option into the result, so any other way out leaves the result empty.
 */
#include "dialogs/FrequencyDialog.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/DialogTexts.h"
#include "model/ChannelCutOffChoice.h"
#include "model/InputRules.h"
#include "model/LeadingNumber.h"
#include "model/NumberFormat.h"

FrequencyDialog::FrequencyDialog(const QString& start, int filterType, UiLanguage language,
                                 const KeyFilter& filterKeys, QWidget* parent)
    : QDialog(parent), filterType_(filterType), language_(language) {
    setObjectName(QStringLiteral("frmFrequence"));
    setWindowTitle(DialogTexts::FrequencyTitle.In(language));
    setModal(true);

    lblCaption = new QLabel(DialogTexts::FrequencyCaption.In(language), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    txtEdit = new QLineEdit(this);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    // An empty std::function throws when called, so a missing filter is skipped.
    if (filterKeys)
        filterKeys(*txtEdit);
    txtEdit->installEventFilter(this);
    lblCaption->setBuddy(txtEdit);
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(this);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // clicked comes only from the user, not from setChecked, so marking an option in code
        // doesn't rewrite the box.
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { ChooseOption(i); });
    }
    cmdOK = new QPushButton(DialogTexts::FrequencyOk.In(language), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(DialogTexts::FrequencyCancel.In(language), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &FrequencyDialog::Ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtEdit, &QLineEdit::textChanged, this, &FrequencyDialog::TextChanged);

    auto* entry = new QGridLayout;
    entry->addWidget(lblCaption, 0, 0);
    entry->addWidget(txtEdit, 0, 1);
    entry->addWidget(Option1[0], 1, 1);
    entry->addWidget(Option1[1], 2, 1);
    entry->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(buttons);
    // Wide enough for the longest offer, "50000.00000", and the longest limit text.
    txtEdit->setMinimumWidth(
        txtEdit->fontMetrics().horizontalAdvance(QStringLiteral("000000.000000")));

    // The start text takes the same way as a typed one: a cell that shows no frequency offers
    // the limit text and gives no divisor.
    txtEdit->setText(start);
    // Needs the captions that setText has just produced through TextChanged. A start equal to
    // neither offer falls to option 0, whose frequency then replaces it.
    const bool second = captionsValid_ && LeadingNumber(start) == LeadingNumber(Option1[1]->text());
    ChooseOption(second ? 1 : 0);
    txtEdit->selectAll();
    txtEdit->setFocus();
}

// Gives 0 as well when neither option is checked.
int FrequencyDialog::SelectedOption() const {
    return Option1[1]->isChecked() ? 1 : 0;
}

void FrequencyDialog::TextChanged() {
    if (fromOption_)
        return;
    const CutOffOffer offer =
        CutOffOfferFor(LeadingNumber(txtEdit->text()), filterType_, language_);
    for (int i = 0; i < 2; ++i)
        Option1[size_t(i)]->setText(offer.Captions[size_t(i)]);
    // captionsValid_ follows the present text, while code_ and codeValid_ keep the last valid
    // offer when the text stops being valid.
    captionsValid_ = offer.Valid;
    if (offer.Valid) {
        code_ = offer.Code;
        codeValid_ = true;
        MarkOptionOf(LeadingNumber(txtEdit->text()));
    }
}

void FrequencyDialog::MarkOptionOf(double frequency) {
    // The second first, as the load does: at the lowest frequency both offers are the same.
    for (const int option : {1, 0}) {
        // Both sides are read by LeadingNumber, so equal digits compare equal without a tolerance.
        // Were the options to read 100 and 125, a typed 125 would mark option 1, and 110 would
        // move nothing.
        if (frequency == LeadingNumber(Option1[size_t(option)]->text())) {
            Option1[size_t(option)]->setChecked(true);
            return;
        }
    }
}

void FrequencyDialog::ChooseOption(int option) {
    Option1[size_t(option)]->setChecked(true);
    // The captions hold no frequencies now, so the option is marked but the box keeps its text.
    if (!captionsValid_)
        return;
    // setText emits textChanged before it returns, so the flag has to be up around this one call.
    fromOption_ = true;
    txtEdit->setText(NumberFormat::Frequency(LeadingNumber(Option1[size_t(option)]->text())));
    fromOption_ = false;
}

// Settles the box once typing is over. Outside the limits, the nearer limit replaces the number,
// and that change of text runs TextChanged through the signal. Within them, the marked option's
// frequency replaces it: with offers of 100 and 125 and option 0 marked, a typed 110 becomes 100.
void FrequencyDialog::LeaveEdit() {
    const FrequencyRange limits = FrequencyLimits(filterType_);
    const double frequency = LeadingNumber(txtEdit->text());
    switch (CheckFrequency(frequency, limits)) {
    case FrequencyCheck::TooHigh:
        txtEdit->setText(NumberFormat::General(limits.Highest));
        return;
    case FrequencyCheck::TooLow:
        txtEdit->setText(NumberFormat::General(limits.Lowest));
        return;
    case FrequencyCheck::Within:
        break;
    }
    TextChanged();
    ChooseOption(SelectedOption());
}

void FrequencyDialog::Ok() {
    // Enter in the box acts as if the box had been left first.
    if (txtEdit->hasFocus())
        LeaveEdit();
    // code_ belongs to option 0, so the marked option is needed to get the final value. It must be
    // stored before accept ends the dialog; without a valid frequency the result stays empty.
    if (codeValid_)
        chosen_ = CutOffForOption(code_, SelectedOption(), filterType_);
    accept();
}

bool FrequencyDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEdit && event->type() == QEvent::FocusOut && isVisible()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a context menu isn't leaving the box: a
        // half-typed number must survive it.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            LeaveEdit();
    }
    // The event goes on in either case, so the line edit still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}
