/*
 * Compares two module records and turns the result into output and an exit status. One side is a
 * file; the other is a second file or the module itself, read into a session table slot.
 * RunDiffCommand settles which form was asked for and refuses mixed ones before it loads a file or
 * opens a session. Both forms end in Report, so they print and exit alike.
 */
#include "cli/Commands.h"

#include "cli/BusSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/ConfigInput.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "cli/RecordDiff.h"
#include "cli/SessionOptions.h"

namespace {

// The list of differences decides both the output and the status, so a field left out by the scope
// cannot turn the status into Differences either.
int Report(const CommandParser& parser, const ModuleRecord& a, const ModuleRecord& b) {
    const DiffScope scope = parser.IsSet(QStringLiteral("all-fields")) ? DiffScope::AllFields
                                                                       : DiffScope::WithoutIdentity;
    const QList<FieldDifference> differences = RecordDifferences(a, b, scope);
    if (parser.IsSet(QStringLiteral("json")))
        PrintOut(
            JsonDocumentText({{QStringLiteral("Differences"), DifferenceObjects(differences)}}));
    else
        PrintOut(DifferenceLines(differences));
    return differences.isEmpty() ? Exit::Done : Exit::Differences;
}

// The module read over the file's record: what the module does not hold (units, sensitivities)
// stays as the file has it, and only what the module holds can differ.
int AgainstModule(const CommandParser& parser, const QString& path) {
    BusSession session;
    ModuleAddress address;
    if (const std::optional<int> status = TakeSessionOptions(parser, session, &address))
        return *status;
    QString error;
    const std::optional<ModuleRecord> loaded = LoadConfig(path, error);
    if (!loaded)
        return parser.Fail(error, Exit::FileFailed);
    // The loaded record stays untouched as side A; the table slot gets a copy of its own for the
    // read to change.
    const ModuleRecord& file = *loaded;
    const int slot = address.Slot;
    ModuleRecord& record = session.Table().Modules[size_t(slot)];
    record = file;
    // The copy above also brought the file's port and card number. Both are set back to the
    // module's address, or the slot would name whatever module the file came from.
    record.ComPort = address.Port.Number;
    record.CardNumber = int16_t(address.Card);
    // The label is built anew at each call from the live record, so it follows the model name if
    // the read changes it.
    session.SetProgressLabel([&] {
        return QStringLiteral("card %1 %2")
            .arg(address.Card)
            .arg(TextFieldToString(record.ModelName).trimmed());
    });
    // A failed read ends the command without a comparison, since the slot could then hold a
    // mixture of file and module values.
    const BusResult result = session.Run([&] { session.Bus().Commands().ReadAll(slot); });
    if (result.Failed())
        return parser.Fail(session.Describe(result), ExitForEnd(result.End));
    return Report(parser, file, record);
}

} // namespace

int RunDiffCommand(const QStringList& args) {
    CommandParser parser(
        QStringLiteral("diff"),
        QStringLiteral(
            "A B | FILE --port P --card N [--json] [--all-fields] [--log FILE] [--line-rate]"),
        QStringLiteral("Compare two configuration files, or a file and the module at card N on "
                       "port P (read in full), field by field: one line per difference, "
                       "\"Channels[3].Gain: 2 -> 5\", the first value from A (the file). The "
                       "identity fields (ComPort, CardNumber, SerialNumber) are left out unless "
                       "--all-fields. Exit status 0 when equal, 1 when they differ."));
    parser.AddPositional(QStringLiteral("A"), QStringLiteral("A configuration file."));
    parser.AddPositional(QStringLiteral("B"), QStringLiteral("Another one, without --port."));
    parser.Add(Options::Port());
    parser.Add(Options::Card());
    parser.Add(
        {QStringLiteral("json"),
         QStringLiteral("Print a JSON object whose list Differences holds {\"Field\", \"A\", "
                        "\"B\"} objects.")});
    parser.Add({QStringLiteral("all-fields"),
                QStringLiteral("Compare ComPort, CardNumber and SerialNumber too.")});
    parser.AddSessionOptions();
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    const QStringList files = parser.Positional();
    // Either option alone selects the module form. So "A B --port P" is refused by the count
    // below, with two files where one is allowed, instead of comparing the files and ignoring the
    // port.
    const bool module =
        parser.IsSet(QStringLiteral("port")) || parser.IsSet(QStringLiteral("card"));
    if (module ? files.size() != 1 : files.size() != 2)
        return parser.Refuse(
            QStringLiteral("two configuration files, or one with --port and --card, are needed"));
    // Session options mean nothing between two files and are refused, not silently ignored.
    if (!module && parser.IsSet(QStringLiteral("log")))
        return parser.Refuse(QStringLiteral("--log belongs to a comparison with a module"));
    if (!module && parser.IsSet(QStringLiteral("line-rate")))
        return parser.Refuse(QStringLiteral("--line-rate belongs to a comparison with a module"));

    if (module)
        return AgainstModule(parser, files[0]);
    QString error;
    // A is loaded first, so when neither file can be read the message is about A.
    const std::optional<ModuleRecord> a = LoadConfig(files[0], error);
    if (!a)
        return parser.Fail(error, Exit::FileFailed);
    const std::optional<ModuleRecord> b = LoadConfig(files[1], error);
    if (!b)
        return parser.Fail(error, Exit::FileFailed);
    return Report(parser, *a, *b);
}
