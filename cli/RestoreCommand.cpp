/*
 * Writes a backup folder back to the modules it came from. ReadManifest first turns manifest.json
 * into one plan per card, grouped by port, and loads each configuration file, so a bad entry ends
 * the command before a port is chosen. Each port then gets its own BusSession with a PortApply on
 * top, and all of them run at the same time on one event loop. Their outcomes land in one shared
 * list, which is sorted before the summary and the exit status are taken from it.
 */
#include "cli/Commands.h"

#include <map>
#include <memory>
#include <vector>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/ApplyReport.h"
#include "cli/BackupNames.h"
#include "cli/BusSession.h"
#include "cli/CliOutput.h"
#include "cli/CommandParser.h"
#include "cli/ConfigInput.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "cli/PortApply.h"
#include "cli/SessionOptions.h"

namespace {

// The modules of one port in the backup, each with its file's record.
struct PortFiles {
    // The cards in the order of the manifest; Plans has an entry for exactly these cards.
    QList<int> Cards;
    std::map<int, ApplyPlan> Plans;
};

// The manifest's modules by port; nothing, with `error`, for a manifest that is not one.
std::optional<std::map<QString, PortFiles>> ReadManifest(const QString& folder, QString& error) {
    const QString path = QDir(folder).filePath(QStringLiteral("manifest.json"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parse;
    // Text that does not parse gives an empty object here, which the checks below then refuse.
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll(), &parse).object();
    if (parse.error != QJsonParseError::NoError ||
        manifest["FormatVersion"].toInt() != kJsonFormatVersion || !manifest["Modules"].isArray()) {
        error = QStringLiteral("%1 is not a manifest of a backup (format 1)").arg(path);
        return std::nullopt;
    }
    std::map<QString, PortFiles> ports;
    for (const QJsonValue& value : manifest["Modules"].toArray()) {
        const QJsonObject m = value.toObject();
        const QString port = m["Port"].toString();
        // A missing or non-numeric value becomes -1 and fails the range check below, while card 0
        // and serial number 0 remain valid.
        const int card = m["CardNumber"].toInt(-1);
        const int serial = m["SerialNumber"].toInt(-1);
        const QString name = m["File"].toString();
        // The file name is checked before it is joined to the folder and opened.
        if (port.isEmpty() || card < 0 || card > 255 || serial < 0 || serial > 65535 ||
            !IsPlainFileName(name)) {
            error = QStringLiteral("%1: an entry names no port, card, serial number or file of "
                                   "the folder")
                        .arg(path);
            return std::nullopt;
        }
        // Creates the port's entry the first time the port is named. The same card number may
        // appear on different ports, but not twice on one.
        PortFiles& files = ports[port];
        if (files.Plans.count(card)) {
            error =
                QStringLiteral("%1: card %2 on %3 is listed twice").arg(path).arg(card).arg(port);
            return std::nullopt;
        }
        // One file that cannot be loaded gives up the whole restore, with the reason that
        // LoadSendableConfig left in error.
        const std::optional<ModuleRecord> record =
            LoadSendableConfig(QDir(folder).filePath(name), error);
        if (!record)
            return std::nullopt;
        ApplyPlan plan;
        plan.File = *record;
        // The serial number comes from the manifest entry, not from the record in the file.
        plan.SerialNumber = serial;
        files.Cards.append(card);
        files.Plans[card] = plan;
    }
    return ports;
}

} // namespace

int RunRestoreCommand(const QStringList& args) {
    CommandParser parser(
        QStringLiteral("restore"),
        QStringLiteral("DIR [--json] [--retries N] [--log FILE] [--line-rate]"),
        QStringLiteral(
            "Send each file of a backup (\"backup DIR\") back to the module at its port and card, "
            "every port at the same time: the module's information is read first, and one of "
            "another model or with another serial number is refused unwritten; then everything "
            "is sent, read back and verified. One line per module as for apply, then a "
            "summary; the exit status is that of the first module that failed."));
    parser.AddPositional(QStringLiteral("DIR"), QStringLiteral("The backup folder."));
    parser.Add({QStringLiteral("json"),
                QStringLiteral("Print one JSON object with a member per module at the end.")});
    parser.AddSessionOptions();
    if (const std::optional<int> status = parser.Parse(args))
        return *status;
    if (parser.Positional().size() != 1)
        return parser.Refuse(QStringLiteral("one folder is needed"));
    QString error;
    const std::optional<std::map<QString, PortFiles>> manifest =
        ReadManifest(parser.Positional().first(), error);
    if (!manifest)
        return parser.Fail(error, Exit::FileFailed);

    // The members are destroyed in reverse order, so Apply goes before the Session it was built
    // on. Both are held by pointer and keep their addresses when the vector grows.
    struct PortRun {
        std::unique_ptr<BusSession> Session;
        std::unique_ptr<PortApply> Apply;
    };
    // Declared before ports so that it outlives each PortApply constructed with it.
    const ApplyPlan none;
    std::vector<PortRun> ports;
    // All ports are prepared before the first one starts: a port that cannot be chosen or an
    // option that is refused returns while nothing has been sent.
    for (const auto& [device, files] : *manifest) {
        auto session = std::make_unique<BusSession>();
        if (!session->ChoosePort(device, error))
            return parser.Fail(error, Exit::PortNotOpened);
        // No address is passed, because the port is already chosen and the cards come from the
        // manifest.
        if (const std::optional<int> status = TakeSessionOptions(parser, *session, nullptr))
            return *status;
        session->DropProgressLine();
        auto apply = std::make_unique<PortApply>(*session, none);
        apply->SetCards(files.Cards);
        apply->SetCardPlans(files.Plans);
        ports.push_back({std::move(session), std::move(apply)});
    }

    const bool json = parser.IsSet(QStringLiteral("json"));
    QList<ModuleOutcome> outcomes;
    // Set to the full count before any port starts, so that a port finishing early cannot bring it
    // to zero while others are still to be started.
    int running = int(ports.size());
    QEventLoop loop;
    for (PortRun& port : ports) {
        port.Apply->Start(
            false,
            [&](const ModuleOutcome& outcome) {
                outcomes.append(outcome);
                if (!json)
                    PrintOut(OutcomeLine(outcome));
            },
            [&] {
                if (--running == 0)
                    loop.quit();
            });
    }
    // A quit before exec has no effect, so the loop is entered only when some port is still
    // running; a manifest without modules skips it as well.
    if (running > 0)
        loop.exec();
    // Outcomes arrive in the order the modules finish, which varies from run to run; sorting makes
    // the summary and the choice of the first failure repeatable.
    SortByPortAndCard(outcomes);
    PrintOut(json ? OutcomesJson(outcomes) : SummaryLine(outcomes));
    return RunStatus(outcomes);
}
