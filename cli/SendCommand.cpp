/*
 * Sends one configuration file to one module and, with --verify, reads it back and compares. The
 * file is loaded and its frames are tried out before any exchange; then the module's information
 * is read, its model compared with the file's, and only after that is anything written. The
 * session's table slot is shared by all these steps: the module's answers arrive in it, and the
 * values to send are placed in it. The local copy, expected, keeps what was meant to be sent,
 * because the read-back overwrites the slot.
 */
#include "cli/Commands.h"

#include "cli/ApplyReport.h"
#include "cli/BusSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/ConfigInput.h"
#include "cli/ExitCode.h"
#include "cli/ModelCheck.h"
#include "cli/RecordDiff.h"
#include "cli/SendCheck.h"
#include "cli/SessionOptions.h"
#include "model/TypeCatalogue.h"

int RunSendCommand(const QStringList& args) {
    CommandParser parser(
        QStringLiteral("send"),
        QStringLiteral("FILE --port P --card N [--verify] [--log FILE] [--line-rate]"),
        QStringLiteral("Send everything of the file's record (channels, non-operate and "
                       "calibration values: blocks 1 .. 16) to the module at card N on port P. "
                       "The command line decides the address, not the file's card number, "
                       "serial number or port. The module's information is read first: a "
                       "module of another model than the file's is refused, and nothing is "
                       "written to it."));
    parser.AddPositional(QStringLiteral("FILE"), QStringLiteral("The configuration file."));
    parser.Add(Options::Port());
    parser.Add(Options::Card());
    parser.Add({QStringLiteral("verify"),
                QStringLiteral("Read everything back and compare it, field by field, with what "
                               "was sent: the file's values, each channel's non-operate values "
                               "at its present gain following its adjustment values as every "
                               "send keeps them. Each difference is listed; the exit status is "
                               "then 1.")});
    parser.AddSessionOptions();
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    if (parser.Positional().size() != 1)
        return parser.Refuse(QStringLiteral("one configuration file is needed"));

    BusSession session;
    ModuleAddress address;
    // Passing the address makes --port and --card compulsory and fills in the slot used below.
    if (const std::optional<int> status = TakeSessionOptions(parser, session, &address))
        return *status;
    QString error;
    const std::optional<ModuleRecord> file = LoadSendableConfig(parser.Positional().first(), error);
    if (!file)
        return parser.Fail(error, Exit::FileFailed);
    ModuleRecord expected = *file;
    // The address of the command line replaces the one in the file, so a file saved from card 3
    // can be sent to card 7.
    expected.ComPort = address.Port.Number;
    expected.CardNumber = int16_t(address.Card);
    // Done before the first exchange, so a value that fits no frame ends the command with the
    // module untouched.
    const QString unsendable = UnsendableValue(session.Bus().Commands().Exchanges(), expected);
    if (!unsendable.isEmpty())
        return parser.Fail(QStringLiteral("%1: %2").arg(parser.Positional().first(), unsendable),
                           Exit::FileFailed);

    const int slot = address.Slot;
    // A reference into the session's table, not a copy: it changes with each exchange that fills
    // the slot.
    ModuleRecord& record = session.Table().Modules[size_t(slot)];
    ModuleCommands& commands = session.Bus().Commands();
    // Evaluated whenever the label is needed, so the model name appears once the slot holds it.
    session.SetProgressLabel([&] {
        return QStringLiteral("card %1 %2")
            .arg(address.Card)
            .arg(TextFieldToString(record.ModelName).trimmed());
    });
    // Must come before the slot is overwritten: the model check, the serial number and the channel
    // count below all rely on the module's own answer.
    BusResult result = session.Run([&] { commands.ModuleInfoReceive(slot); });
    if (result.Failed())
        return parser.Fail(session.Describe(result), ExitForEnd(result.End));
    const QString mismatch = ModelMismatch(record, expected);
    if (!mismatch.isEmpty())
        return parser.Fail(QStringLiteral("card %1 on %2: %3; nothing was sent")
                               .arg(address.Card)
                               .arg(address.Port.Device, mismatch),
                           Exit::WrongModel);

    // The module keeps its serial number; the send of everything does not carry it anyway.
    // Its own model says which blocks it has.
    expected.SerialNumber = record.SerialNumber;
    // A module with 4 channels gets a count of 4 whatever the file says; for a type code without a
    // catalogue entry the file's count stays.
    if (const ModelEntry* model = ModelForCode(record.TypeCode))
        expected.ChannelCount = int16_t(model->Channels);
    // SendAll is given only the slot number, so the values have to be in the slot before it runs.
    record = expected;
    result = session.Run([&] { commands.SendAll(slot); });
    // A failure after some blocks went out has its own exit status, as the module now holds a mix
    // of old and new values. A stop at block 4 after three written blocks lands here; a stop
    // before any block was written falls to the next check.
    if (result.Failed() && !session.BlocksWritten().isEmpty())
        return parser.Fail(QStringLiteral("card %1 on %2 partly written: blocks %3 written; "
                                          "stopped at block %4: %5")
                               .arg(address.Card)
                               .arg(address.Port.Device, BlockRanges(session.BlocksWritten()))
                               .arg(result.Block)
                               .arg(session.Describe(result)),
                           Exit::PartlyWritten);
    if (result.Failed())
        return parser.Fail(session.Describe(result), ExitForEnd(result.End));
    if (!parser.IsSet(QStringLiteral("verify")))
        return Exit::Done;

    // Fills the same slot with what the module now holds, replacing the values placed there for
    // the send.
    result = session.Run([&] { commands.ReadAll(slot); });
    if (result.Failed())
        return parser.Fail(session.Describe(result), ExitForEnd(result.End));
    // Compared with AsSent and not with the file, since the send itself moves the adjustment
    // values under each channel's present gain; without that step a good send could be listed as
    // different.
    const QList<FieldDifference> differences =
        RecordDifferences(AsSent(expected), record, DiffScope::Sent);
    if (differences.isEmpty())
        return Exit::Done;
    PrintOut(DifferenceLines(differences));
    // The count is of differing fields, one for each entry in the list printed above.
    return parser.Fail(QStringLiteral("card %1 on %2 holds %3 values other than those sent")
                           .arg(address.Card)
                           .arg(address.Port.Device)
                           .arg(differences.size()),
                       Exit::Differences);
}
