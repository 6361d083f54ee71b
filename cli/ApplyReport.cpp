#include "cli/ApplyReport.h"

#include <algorithm>

#include "cli/ExitCode.h"
#include "cli/JsonText.h"

QString ResultWord(int status) {
    switch (status) {
    case Exit::Done:
        return QStringLiteral("verified");
    case Exit::Differences:
        return QStringLiteral("differs");
    case Exit::FileFailed:
        return QStringLiteral("refused");
    case Exit::PortNotOpened:
        return QStringLiteral("port not opened");
    case Exit::NoAnswer:
        return QStringLiteral("no answer");
    case Exit::Rejected:
        return QStringLiteral("rejected");
    case Exit::WrongModel:
        return QStringLiteral("wrong model");
    default:
        return QStringLiteral("failed");
    }
}

QString OutcomeLine(const ModuleOutcome& outcome) {
    QString details = outcome.Status == Exit::Differences ? DifferencesInline(outcome.Differences)
                                                          : outcome.Reason;
    if (details.isEmpty())
        details = QStringLiteral("-");
    return QStringList{outcome.Port, QString::number(outcome.Card),
                       outcome.Model.isEmpty() ? QStringLiteral("-") : outcome.Model,
                       ResultWord(outcome.Status), details}
               .join(QLatin1Char('\t')) +
           QLatin1Char('\n');
}

namespace {

qsizetype Verified(const QList<ModuleOutcome>& outcomes) {
    return std::count_if(outcomes.begin(), outcomes.end(),
                         [](const ModuleOutcome& o) { return o.Status == Exit::Done; });
}

} // namespace

QString SummaryLine(const QList<ModuleOutcome>& outcomes) {
    const qsizetype verified = Verified(outcomes);
    return QStringLiteral("%1 modules: %2 verified, %3 failed\n")
        .arg(outcomes.size())
        .arg(verified)
        .arg(outcomes.size() - verified);
}

QString OutcomesJson(const QList<ModuleOutcome>& outcomes) {
    QStringList modules;
    for (const ModuleOutcome& o : outcomes)
        modules << JsonObjectLines(
            {{QStringLiteral("Port"), JsonString(o.Port)},
             {QStringLiteral("CardNumber"), QString::number(o.Card)},
             {QStringLiteral("ModelName"), JsonString(o.Model)},
             {QStringLiteral("Result"), JsonString(ResultWord(o.Status))},
             {QStringLiteral("ExitStatus"), QString::number(o.Status)},
             {QStringLiteral("Reason"), JsonString(o.Reason)},
             {QStringLiteral("Differences"), JsonArrayLines(DifferenceObjects(o.Differences), 4)}},
            2);
    const qsizetype verified = Verified(outcomes);
    return JsonObjectLines(
               {{QStringLiteral("Modules"), JsonArrayLines(modules, 2)},
                {QStringLiteral("Verified"), QString::number(verified)},
                {QStringLiteral("Failed"), QString::number(outcomes.size() - verified)}},
               0) +
           QLatin1Char('\n');
}

int RunStatus(const QList<ModuleOutcome>& outcomes) {
    for (const ModuleOutcome& o : outcomes) {
        if (o.Status != Exit::Done)
            return o.Status;
    }
    return Exit::Done;
}
