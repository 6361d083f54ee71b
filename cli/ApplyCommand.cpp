#include "cli/Commands.h"

#include "cli/ApplyReport.h"
#include "cli/BusSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/ConfigInput.h"
#include "cli/ExitCode.h"
#include "cli/ModelCheck.h"
#include "cli/SearchTally.h"
#include "cli/SendCheck.h"
#include "cli/SessionOptions.h"
#include "model/TypeCatalogue.h"

namespace {

// One module on the line: its slot holds what the search or an information read found.
class ModuleApply {
public:
    ModuleApply(BusSession& session, const ModuleRecord& file, int slot)
        : session_(session), file_(file), slot_(slot),
          record_(session.Table().Modules[size_t(slot)]) {}

    ModuleOutcome Run(bool readInformation) {
        outcome_.Port = session_.PortName(record_.ComPort);
        outcome_.Card = record_.CardNumber;
        session_.SetProgressLabel([this] {
            return QStringLiteral("card %1 %2")
                .arg(QString::number(outcome_.Card), ModelNameForCode(record_.TypeCode));
        });
        ModuleCommands& commands = session_.Bus().Commands();
        if (readInformation && !Step([&] { commands.ModuleInfoReceive(slot_); }))
            return outcome_;
        outcome_.Model = ModelNameForCode(record_.TypeCode);
        const QString mismatch = ModelMismatch(record_, file_);
        if (!mismatch.isEmpty())
            return Failed(Exit::WrongModel, mismatch + QStringLiteral("; nothing was sent"));

        // The module keeps its own card number and serial number.
        ModuleRecord expected = file_;
        expected.ComPort = record_.ComPort;
        expected.CardNumber = record_.CardNumber;
        expected.SerialNumber = record_.SerialNumber;
        const QString unsendable = UnsendableValue(commands.Exchanges(), expected);
        if (!unsendable.isEmpty())
            return Failed(Exit::FileFailed, unsendable + QStringLiteral("; nothing was sent"));
        record_ = expected;
        if (!Step([&] { commands.SendAll(slot_); }) || !Step([&] { commands.ReadAll(slot_); }))
            return outcome_;
        outcome_.Differences = RecordDifferences(AsSent(expected), record_, DiffScope::Sent);
        outcome_.Status = outcome_.Differences.isEmpty() ? Exit::Done : Exit::Differences;
        return outcome_;
    }

private:
    bool Step(const std::function<void()>& start) {
        const BusResult result = session_.Run(start);
        if (!result.Failed())
            return true;
        Failed(ExitForEnd(result.End), session_.Describe(result));
        return false;
    }
    ModuleOutcome Failed(int status, const QString& reason) {
        outcome_.Status = status;
        outcome_.Reason = reason;
        return outcome_;
    }

    BusSession& session_;
    const ModuleRecord& file_;
    int slot_;
    ModuleRecord& record_;
    ModuleOutcome outcome_;
};

} // namespace

int RunApplyCommand(const QStringList& args) {
    CommandParser parser(
        QStringLiteral("apply"),
        QStringLiteral(
            "FILE (--all | --cards LIST) [--port P] [--json] [--log FILE] [--line-rate]"),
        QStringLiteral(
            "Set up many modules from one configuration file: search the ports (--all; only P "
            "with --port) or take the given cards on port P (--cards 1,2,5), and for each "
            "module send everything of the file's record (blocks 1 .. 16) keeping the "
            "module's own card number and serial number, read everything back and verify. A "
            "module of another model than the file's is refused, not written. One line per "
            "module: port, card, model, result (verified, differs, wrong model, no answer, "
            "rejected, port not opened, refused) and the differences or the reason, separated "
            "by tabs; then a summary. The exit status is that of the first module that "
            "failed."));
    parser.AddPositional(QStringLiteral("FILE"), QStringLiteral("The configuration file."));
    parser.Add({QStringLiteral("all"), QStringLiteral("Every module that a search finds.")});
    parser.Add({QStringLiteral("cards"), QStringLiteral("These card numbers on port P."),
                QStringLiteral("LIST")});
    parser.Add(Options::Port());
    parser.Add({QStringLiteral("json"),
                QStringLiteral("Print one JSON object with a member per module at the end.")});
    parser.Add(Options::Log());
    parser.Add(Options::LineRate());
    parser.Add(Options::Retries());
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    if (parser.Positional().size() != 1)
        return parser.Refuse(QStringLiteral("one configuration file is needed"));
    const bool all = parser.IsSet(QStringLiteral("all"));
    if (all == parser.IsSet(QStringLiteral("cards")))
        return parser.Refuse(QStringLiteral("either --all or --cards is needed"));
    std::optional<QList<int>> cards;
    if (!all) {
        cards = ParseCards(parser.Value(QStringLiteral("cards")));
        if (!cards)
            return parser.Refuse(QStringLiteral("--cards %1 is not a list of different card "
                                                "numbers 0 .. 255 such as 1,2,5")
                                     .arg(parser.Value(QStringLiteral("cards"))));
        if (!parser.IsSet(QStringLiteral("port")))
            return parser.Refuse(QStringLiteral("--cards needs --port"));
    }
    BusSession session;
    if (const std::optional<int> status = TakeSessionOptions(parser, session, nullptr))
        return *status;
    const std::optional<ChosenPort> port = session.PortChosen();
    QString error;
    const std::optional<ModuleRecord> file = LoadConfig(parser.Positional().first(), error);
    if (!file)
        return parser.Fail(error, Exit::FileFailed);

    const bool json = parser.IsSet(QStringLiteral("json"));
    QList<ModuleOutcome> outcomes;
    const auto take = [&](const ModuleOutcome& outcome) {
        outcomes.append(outcome);
        if (!json) {
            session.ClearProgress();
            PrintOut(OutcomeLine(outcome));
        }
    };
    ModuleTable& table = session.Table();
    if (all) {
        SearchTally tally(session.Bus());
        session.SetProgressLabel([] { return QStringLiteral("search"); });
        session.Run([&] { session.Bus().Commands().Search(); });
        const int found = std::clamp(table.ModuleCount, 0, kModuleSlots);
        if (found == 0)
            return parser.Fail(tally.NothingFound(), tally.Status(0));
        for (int slot = 0; slot < found; ++slot)
            take(ModuleApply(session, *file, slot).Run(false));
    } else {
        for (const int card : *cards) {
            const int slot = session.Bus().SlotFor(port->Number, card);
            table.Modules[size_t(slot)] = StartUpRecord();
            table.Modules[size_t(slot)].ComPort = port->Number;
            table.Modules[size_t(slot)].CardNumber = int16_t(card);
            take(ModuleApply(session, *file, slot).Run(true));
        }
    }
    PrintOut(json ? OutcomesJson(outcomes) : SummaryLine(outcomes));
    return RunStatus(outcomes);
}
