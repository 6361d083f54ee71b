#include "ui/window/CommandProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/Batches.h"
#include "protocol/Core.h"
#include "protocol/Frame.h"
#include "ui/window/CommandProgressTexts.h"

namespace T = CommandProgressTexts;

CommandProgress::CommandProgress(Core& core, QStatusBar& status)
    : QObject(&status), core_(core), text_(new QLabel(&status)), bar_(new QProgressBar(&status)) {
    text_->setObjectName(QStringLiteral("CommandProgressText"));
    bar_->setObjectName(QStringLiteral("CommandProgressBar"));
    bar_->setTextVisible(false);
    bar_->setMaximumWidth(bar_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 20);
    bar_->hide();
    // Permanent widgets: the temporary notes of the status bar (a refused command, a saved file)
    // neither hide them nor are hidden by them.
    status.addPermanentWidget(text_);
    status.addPermanentWidget(bar_);
    ticker_.setInterval(250);
    connect(&ticker_, &QTimer::timeout, this, &CommandProgress::Tick);
    connect(&core, &Core::Frame, this, [this](const FrameEvent& event) {
        if (event.Direction == FrameDirection::Sent)
            FrameSent(event);
    });
    connect(&core, &Core::Progress, this, &CommandProgress::Progressed);
    connect(&core, &Core::Finished, this, &CommandProgress::Finished);
    connect(&core, &Core::BusyChanged, this, &CommandProgress::BusyChanged);
    connect(&core, &Core::Problem, this, &CommandProgress::ProblemShown);
}

UiLanguage CommandProgress::Language() const {
    return core_.Table().Language;
}

void CommandProgress::FrameSent(const FrameEvent& event) {
    if (kind_ == Kind::None) {
        // A command starts: the note of the last one goes.
        text_->clear();
        done_ = 0;
        planned_ = 0;
        readBackPlanned_ = 0;
        card_ = event.Card;
        if (core_.Table().Searching)
            kind_ = Kind::Search;
        else if (event.Code == FrameCode::Balance)
            kind_ = Kind::Balance;
        else if (event.Code == FrameCode::Write)
            kind_ = Kind::Send;
        else
            kind_ = Kind::Read;
        waiting_ = kind_ == Kind::Balance;
        waitStarted_ = false;
    } else if (waiting_ && event.Code != FrameCode::Balance) {
        // The wait is over: the balance reads the module back. The runner planned the balance
        // alone, the read-back depending on how it went; the count goes on with the read's own.
        waiting_ = false;
        ticker_.stop();
        bar_->setValue(bar_->maximum());
        readBackPlanned_ =
            done_ + int(PlannedExchanges(Batches::ReadEverything(core_.Commands().Exchanges()),
                                         core_.Engine().Target())
                            .size());
    }
}

void CommandProgress::Progressed(int done, int planned) {
    if (kind_ == Kind::None || kind_ == Kind::Search)
        return;
    done_ = done;
    planned_ = std::max(planned, readBackPlanned_);
    if (kind_ == Kind::Balance && waiting_ && !waitStarted_) {
        // The module balances from its answer on: the wait, and the bar that shows it, run from
        // here.
        waitStarted_ = true;
        balanceClock_.start();
        ticker_.start();
    }
    // A single exchange needs no account of how far it is.
    if (planned_ > 1 || kind_ == Kind::Balance)
        ShowRunning();
}

void CommandProgress::Tick() {
    if (kind_ == Kind::Balance && waiting_)
        ShowRunning();
}

void CommandProgress::ShowRunning() {
    const UiLanguage language = Language();
    // A progress bar paints a new value at once, and with it all that the window has marked for
    // painting: the page that the exchange just ended has enabled, a moment before the next
    // exchange disables it again. Held back, the bar is painted with the rest, once.
    const bool balancing = kind_ == Kind::Balance && waiting_;
    // The balance's wait fills the bar over its length; the exchanges count one by one.
    const int waitMs = std::max(core_.Engine().Timing().BalanceWaitMs, 1);
    bar_->setUpdatesEnabled(false);
    bar_->setRange(0, balancing ? waitMs : std::max(planned_, 1));
    bar_->setValue(balancing ? int(std::min<qint64>(balanceClock_.elapsed(), waitMs)) : done_);
    bar_->setUpdatesEnabled(true);
    bar_->show();
    if (balancing)
        text_->setText(T::Balancing(language, int(balanceClock_.elapsed() / 1000)));
    else if (kind_ == Kind::Send)
        text_->setText(T::Sending(language, ModuleText(), done_, planned_));
    else
        text_->setText(T::Reading(language, ModuleText(), done_, planned_));
}

QString CommandProgress::ModuleText() const {
    const ModelEntry* model = ModelForCode(core_.Table().Current().TypeCode);
    return T::Module(Language(), card_, model ? QString::fromUtf8(model->Name) : QString());
}

void CommandProgress::Finished(const BatchOutcome& outcome) {
    const Kind kind = std::exchange(kind_, Kind::None);
    ticker_.stop();
    waiting_ = false;
    bar_->hide();
    if (kind == Kind::None || kind == Kind::Search || outcome.Stopped)
        return;
    const UiLanguage language = Language();
    if (!outcome.FailedExchange.isEmpty()) {
        text_->setText(T::StoppedAt(language, FailurePart(outcome.FailedExchange), card_,
                                    FailureReason(outcome.FailedEnd)));
        return;
    }
    if (outcome.Planned <= 1 && kind != Kind::Balance) {
        text_->clear();
        return;
    }
    switch (kind) {
    case Kind::Send:
        text_->setText(T::Sent(language, ModuleText(), outcome.Done));
        break;
    case Kind::Balance:
        text_->setText(T::Balanced(language, ModuleText(), outcome.Done));
        break;
    default:
        text_->setText(T::Read(language, ModuleText(), outcome.Done));
        break;
    }
}

void CommandProgress::ProblemShown() {
    if (kind_ == Kind::None || kind_ == Kind::Search)
        return;
    // The message box says what went wrong; "Reading ..." behind it would say that all is well.
    // The note of how the command ended follows once the box is closed.
    ticker_.stop();
    bar_->hide();
    text_->clear();
}

void CommandProgress::BusyChanged(bool locked) {
    if (locked)
        return;
    // A command that ran no step list ends with the lock: nothing to account for.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (kind_ != Kind::None && !core_.Runner().Running() && !core_.Engine().Busy()) {
                kind_ = Kind::None;
                waiting_ = false;
                ticker_.stop();
                bar_->hide();
            }
        },
        Qt::QueuedConnection);
}

QString CommandProgress::FailurePart(const QString& exchange) const {
    const UiLanguage language = Language();
    // The step names carry the group: "ReadChannelGroup 2", "SendCalibrationGroup 5".
    static const QRegularExpression grouped(QStringLiteral("^(\\w+)Group (\\d+)$"));
    const QRegularExpressionMatch match = grouped.match(exchange);
    if (match.hasMatch()) {
        const int g = match.captured(2).toInt();
        if (match.captured(1).endsWith(QLatin1String("Calibration")))
            return T::GroupPart(language, 2 * g + 1, 2 * g + 2);
        return T::GroupPart(language, 4 * g + 1, 4 * g + 4);
    }
    if (exchange.contains(QLatin1String("Balance")))
        return T::BalancePart.In(language);
    return T::InformationPart.In(language);
}

QString CommandProgress::FailureReason(int end) const {
    const UiLanguage language = Language();
    switch (ExchangeEnd(end)) {
    case ExchangeEnd::Rejected:
        return MessageTexts::ReturnDataFail.In(language);
    case ExchangeEnd::PortNotOpened:
        return MessageTexts::OpenPortFail.In(language);
    case ExchangeEnd::LinkFailed:
        return MessageTexts::WriteFailed.In(language);
    case ExchangeEnd::CommandFailed:
        return MessageTexts::InputDataError.In(language);
    default:
        return MessageTexts::NoRespond.In(language);
    }
}
