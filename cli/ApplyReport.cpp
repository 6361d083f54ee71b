/*
 * Turns module outcomes into the tab-separated lines, the JSON and the exit status of a run, and
 * puts them in order. The text and JSON forms share one result word, and both JSON forms share one
 * object per module, so they cannot drift apart. Nothing is kept between calls. RunStatus depends
 * on the order of the list, so a caller sorts by port and card before asking for a status or a
 * summary.
 */
#include "cli/ApplyReport.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include "cli/ExitCode.h"
#include "cli/JsonText.h"

namespace {

// Counts by status alone, so in a dry run the modules that already match the file are the ones
// counted.
qsizetype Verified(const QList<ModuleOutcome>& outcomes) {
    return std::count_if(outcomes.begin(), outcomes.end(),
                         [](const ModuleOutcome& o) { return o.Status == Exit::Done; });
}

// Picks the text for the last column. Blocks 1, 2 and 3 taken and a stop at 4 give "blocks 1-3
// written; stopped at block 4: " and the reason. The reason is filled in last, so a "%1" inside it
// is not taken for a placeholder. A partly written module without a stop point falls back to its
// Reason.
QString Details(const ModuleOutcome& outcome) {
    if (outcome.Status == Exit::Differences)
        return DifferencesInline(outcome.Differences);
    if (outcome.Status == Exit::PartlyWritten && outcome.StoppedAt)
        return QStringLiteral("blocks %1 written; stopped at block %2: %3")
            .arg(BlockRanges(outcome.BlocksWritten))
            .arg(outcome.StoppedAt->Block)
            .arg(outcome.StoppedAt->Reason);
    return outcome.Reason;
}

QJsonArray JsonInts(const QList<int>& values) {
    QJsonArray items;
    for (int v : values)
        items.append(v);
    return items;
}

// Negative stands for "not reported" and becomes null; 0 is a real value and stays a number.
QJsonValue NumberOrNull(int value) {
    return value < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

QJsonValue StopJson(const ModuleOutcome& o) {
    if (!o.StoppedAt)
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("Block"), o.StoppedAt->Block},
                       {QStringLiteral("Reason"), o.StoppedAt->Reason}};
}

// Every member is present whatever the outcome, with null or an empty value where there is nothing
// to tell, so a reader need not test for missing names.
QJsonObject OutcomeObject(const ModuleOutcome& o) {
    return {{QStringLiteral("Port"), o.Port},
            {QStringLiteral("CardNumber"), o.Card},
            {QStringLiteral("ModelName"), o.Model},
            {QStringLiteral("SerialNumber"), NumberOrNull(o.SerialNumber)},
            {QStringLiteral("Version"), NumberOrNull(o.Version)},
            {QStringLiteral("Result"), ResultWord(o)},
            {QStringLiteral("ExitStatus"), o.Status},
            {QStringLiteral("Reason"), o.Reason},
            {QStringLiteral("BlocksWritten"), JsonInts(o.BlocksWritten)},
            {QStringLiteral("StoppedAt"), StopJson(o)},
            {QStringLiteral("Differences"), DifferenceObjects(o.Differences)}};
}

// Qt prints a local time without its offset. Converting to a fixed offset keeps the same clock
// time and adds it: at 7200 seconds the text ends in "+02:00".
QString TimeText(const QDateTime& time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

} // namespace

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
    case Exit::PartlyWritten:
        return QStringLiteral("partly written");
    default:
        return QStringLiteral("failed");
    }
}

QString ResultWord(const ModuleOutcome& outcome) {
    // A dry run wrote nothing, so nothing was verified: the module holds the file's values.
    if (outcome.DryRun && outcome.Status == Exit::Done)
        return QStringLiteral("same");
    return ResultWord(outcome.Status);
}

QString OutcomeLine(const ModuleOutcome& outcome) {
    QString details = Details(outcome);
    // A dash keeps the column in place for scripts that split the line at tabs.
    if (details.isEmpty())
        details = QStringLiteral("-");
    return QStringList{outcome.Port, QString::number(outcome.Card),
                       outcome.Model.isEmpty() ? QStringLiteral("-") : outcome.Model,
                       ResultWord(outcome), details}
               .join(QLatin1Char('\t')) +
           QLatin1Char('\n');
}

// The first outcome decides the wording for the whole list, so dry and real outcomes should not be
// mixed. Three dry-run outcomes with two matches give "3 modules: 2 same as the file, 1 not"; an
// empty list is worded as a real run.
QString SummaryLine(const QList<ModuleOutcome>& outcomes) {
    const qsizetype verified = Verified(outcomes);
    const bool dryRun = !outcomes.isEmpty() && outcomes.first().DryRun;
    return QStringLiteral("%1 modules: %2 %3, %4 %5\n")
        .arg(outcomes.size())
        .arg(verified)
        .arg(dryRun ? QStringLiteral("same as the file") : QStringLiteral("verified"))
        .arg(outcomes.size() - verified)
        .arg(dryRun ? QStringLiteral("not") : QStringLiteral("failed"));
}

QString OutcomesJson(const QList<ModuleOutcome>& outcomes) {
    QJsonArray modules;
    for (const ModuleOutcome& o : outcomes)
        modules.append(OutcomeObject(o));
    const qsizetype verified = Verified(outcomes);
    return JsonDocumentText({{QStringLiteral("Modules"), modules},
                             {QStringLiteral("Verified"), qint64(verified)},
                             {QStringLiteral("Failed"), qint64(outcomes.size() - verified)}});
}

QString OutcomeReportLine(const ModuleOutcome& outcome) {
    QJsonObject line = OutcomeObject(outcome);
    // The moment the module finished, as stored in the outcome, not the moment the line is made.
    line.insert(QStringLiteral("Time"), TimeText(outcome.Finished));
    return JsonLineText(line);
}

// The Summary member sets this line apart from the module lines, which have none.
QString SummaryReportLine(const QList<ModuleOutcome>& outcomes, const QDateTime& finished) {
    const qsizetype verified = Verified(outcomes);
    return JsonLineText({{QStringLiteral("Time"), TimeText(finished)},
                         {QStringLiteral("Summary"), true},
                         {QStringLiteral("Modules"), qint64(outcomes.size())},
                         {QStringLiteral("Verified"), qint64(verified)},
                         {QStringLiteral("Failed"), qint64(outcomes.size() - verified)},
                         {QStringLiteral("ExitStatus"), RunStatus(outcomes)}});
}

// The first failure in list order, not the gravest: statuses 0, 8, 1 give 8.
int RunStatus(const QList<ModuleOutcome>& outcomes) {
    for (const ModuleOutcome& o : outcomes) {
        if (o.Status != Exit::Done)
            return o.Status;
    }
    return Exit::Done;
}

bool PortBefore(const QString& a, const QString& b) {
    // Runs of digits by their value, so that /dev/pts/9 comes before /dev/pts/10 and ttyUSB2
    // before ttyUSB10, as the port list numbers them.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Leading zeros go, and then the longer run is the larger number: 9 against 10 is
            // settled by 1 < 2 digits. Nothing is converted to an integer, so a long run cannot
            // overflow.
            const QString da = a.mid(i, ei - i).remove(QRegularExpression(QStringLiteral("^0+")));
            const QString db = b.mid(j, ej - j).remove(QRegularExpression(QStringLiteral("^0+")));
            if (da.size() != db.size())
                return da.size() < db.size();
            if (da != db)
                return da < db;
            // The runs have equal value but may differ in length, as 07 and 7 do, so each index
            // moves to the end of its own run.
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // One name has run out, and the one with less left comes first: ttyS is before ttyS1.
    return a.size() - i < b.size() - j;
}

void SortByPortAndCard(QList<ModuleOutcome>& outcomes) {
    // Stable, so outcomes with the same port and card keep the order in which they came in.
    std::stable_sort(outcomes.begin(), outcomes.end(),
                     [](const ModuleOutcome& a, const ModuleOutcome& b) {
                         if (a.Port != b.Port)
                             return PortBefore(a.Port, b.Port);
                         return a.Card < b.Card;
                     });
}

// Sorts a copy and joins neighbours: 7, 1, 2, 3 gives "1-3, 7". Blocks should not repeat: 1, 1, 2
// would give "1, 1-2".
QString BlockRanges(const QList<int>& blocks) {
    QList<int> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    QStringList parts;
    // No step in the loop header: i jumps past the whole range at the end of the body.
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype j = i;
        while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1)
            ++j;
        parts << (j == i ? QString::number(sorted[i])
                         : QStringLiteral("%1-%2").arg(sorted[i]).arg(sorted[j]));
        i = j + 1;
    }
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}
