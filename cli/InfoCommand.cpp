/*
 * Reads a module's information block over the bus and prints it as text or JSON. RunInfoCommand
 * parses the arguments, sets up the session and has the block read into the module's table slot;
 * the output is then made from that slot. InfoFields is the single source of names and values for
 * both forms, so a field added there appears in both.
 */
#include "cli/Commands.h"

#include "cli/BusSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "cli/SessionOptions.h"
#include "model/TypeCatalogue.h"

namespace {

// The information block as the module reported it, in frame order.
QList<QPair<QString, QJsonValue>> InfoFields(const ModuleRecord& r) {
    // The record keeps the name it had for a code that is no model; the code decides.
    const auto number = [](long long value) { return QJsonValue(qint64(value)); };
    // ModelName is the one string here, and InfoLines relies on the rest being integers. For a
    // code without a known model the name is empty, while TypeCode still shows the number.
    return {
        {QStringLiteral("ModelName"), ModelNameForCode(r.TypeCode)},
        {QStringLiteral("TypeCode"), number(r.TypeCode)},
        {QStringLiteral("CardNumber"), number(r.CardNumber)},
        {QStringLiteral("ChannelCount"), number(r.ChannelCount)},
        {QStringLiteral("SerialNumber"), number(r.SerialNumber)},
        {QStringLiteral("Version"), number(r.Version)},
        {QStringLiteral("ExcitationType"), number(r.ExcitationType)},
        {QStringLiteral("BalanceType"), number(r.BalanceType)},
        {QStringLiteral("ACType"), number(r.ACType)},
        {QStringLiteral("GainType"), number(r.GainType)},
        {QStringLiteral("FilterType"), number(r.FilterType)},
        {QStringLiteral("HoldType"), number(r.HoldType)},
        {QStringLiteral("ZeroType"), number(r.ZeroType)},
        {QStringLiteral("AdjustType"), number(r.AdjustType)},
        {QStringLiteral("IntegralType"), number(r.IntegralType)},
    };
}

// Gives one "Name: value" line per field in the order of InfoFields; card number 3 becomes
// "CardNumber: 3". Every line ends with a newline, so the text is printed as it is.
QString InfoLines(const ModuleRecord& record) {
    QString text;
    for (const auto& [name, value] : InfoFields(record))
        text += name + QStringLiteral(": ") +
                (value.isString() ? value.toString() : QString::number(value.toInteger())) +
                QLatin1Char('\n');
    return text;
}

// QJsonObject sorts its members by key, so the frame order survives only in the text form; readers
// of the JSON must go by name.
QJsonObject InfoObject(const ModuleRecord& record) {
    QJsonObject object;
    for (const auto& [name, value] : InfoFields(record))
        object.insert(name, value);
    return object;
}

} // namespace

int RunInfoCommand(const QStringList& args) {
    CommandParser parser(QStringLiteral("info"),
                         QStringLiteral("--port P --card N [--json] [--log FILE] [--line-rate]"),
                         QStringLiteral("Read the module information: model and type code, "
                                        "card number, channels, serial number, version and "
                                        "option codes."));
    parser.Add(Options::Port());
    parser.Add(Options::Card());
    parser.Add(Options::Json());
    parser.AddSessionOptions();
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    // The command takes no positional arguments; a stray one is refused before the session is
    // created, so nothing is sent.
    if (!parser.Positional().isEmpty())
        return parser.Refuse(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.Positional().first()));

    BusSession session;
    ModuleAddress address;
    if (const std::optional<int> status = TakeSessionOptions(parser, session, &address))
        return *status;
    const int slot = address.Slot;
    const BusResult result = session.Run([&] { session.Bus().Commands().ModuleInfoReceive(slot); });
    // The slot is printed only after a successful read; before that its values need not be the
    // module's.
    if (result.Failed())
        return parser.Fail(session.Describe(result), ExitForEnd(result.End));
    const ModuleRecord& record = session.Table().Modules[size_t(slot)];
    if (parser.IsSet(QStringLiteral("json")))
        PrintOut(JsonDocumentText(InfoObject(record)));
    else
        PrintOut(InfoLines(record));
    return Exit::Done;
}
