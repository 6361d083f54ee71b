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
QList<QPair<QString, QString>> InfoFields(const ModuleRecord& r, bool json) {
    // The record keeps the name it had for a code that is no model; the code decides.
    const QString model = ModelNameForCode(r.TypeCode);
    const auto number = [](long long value) { return QString::number(value); };
    return {
        {QStringLiteral("ModelName"), json ? JsonString(model) : model},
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

QString InfoLines(const ModuleRecord& record) {
    QString text;
    for (const auto& [name, value] : InfoFields(record, false))
        text += name + QStringLiteral(": ") + value + QLatin1Char('\n');
    return text;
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
    if (!parser.Positional().isEmpty())
        return parser.Refuse(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.Positional().first()));

    BusSession session;
    ModuleAddress address;
    if (const std::optional<int> status = TakeSessionOptions(parser, session, &address))
        return *status;
    const int slot = address.Slot;
    const BusResult result = session.Run([&] { session.Bus().Commands().ModuleInfoReceive(slot); });
    if (result.Failed())
        return parser.Fail(session.Describe(result), ExitForEnd(result.End));
    const ModuleRecord& record = session.Table().Modules[size_t(slot)];
    if (parser.IsSet(QStringLiteral("json")))
        PrintOut(JsonInlineObject(InfoFields(record, true)) + QLatin1Char('\n'));
    else
        PrintOut(InfoLines(record));
    return Exit::Done;
}
