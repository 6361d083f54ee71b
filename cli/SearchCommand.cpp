#include "cli/SearchCommand.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "cli/CliOutput.h"
#include "cli/ConsoleWindow.h"
#include "protocol/Core.h"
#include "protocol/CoreWait.h"

namespace {

struct FoundModule {
    QString Port;
    int ComPort;
    int CardNumber;
    QString ModelName;
    int TypeCode;
    int SerialNumber;
    int Version;
};

QList<FoundModule> FoundModules(const ModuleTable& table, const ConsoleWindow& window) {
    QList<FoundModule> found;
    for (int i = 0; i < table.ModuleCount && i < kModuleSlots; ++i) {
        const ModuleRecord& r = table.Modules[size_t(i)];
        found.append({window.PortName(r.ComPort), r.ComPort, r.CardNumber,
                      TextFieldToString(r.ModelName).trimmed(), r.TypeCode, int(r.SerialNumber),
                      r.Version});
    }
    return found;
}

QString AsLines(const QList<FoundModule>& found) {
    QString text;
    for (const FoundModule& m : found)
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(m.Port)
                    .arg(m.CardNumber)
                    .arg(m.ModelName)
                    .arg(m.SerialNumber)
                    .arg(m.Version);
    return text;
}

// QJsonObject would sort the keys; they are written in the order of the line output, and only
// the strings go through QJsonDocument for their escaping.
QString JsonString(const QString& text) {
    const QByteArray doc = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(doc.mid(1, doc.size() - 2));
}

QString AsJson(const QList<FoundModule>& found) {
    QStringList objects;
    for (const FoundModule& m : found)
        objects << QStringLiteral("  {\"Port\": %1, \"ComPort\": %2, \"CardNumber\": %3, "
                                  "\"ModelName\": %4, \"TypeCode\": %5, \"SerialNumber\": %6, "
                                  "\"Version\": %7}")
                       .arg(JsonString(m.Port))
                       .arg(m.ComPort)
                       .arg(m.CardNumber)
                       .arg(JsonString(m.ModelName))
                       .arg(m.TypeCode)
                       .arg(m.SerialNumber)
                       .arg(m.Version);
    if (objects.isEmpty())
        return QStringLiteral("[]\n");
    return QStringLiteral("[\n") + objects.join(QStringLiteral(",\n")) + QStringLiteral("\n]\n");
}

} // namespace

int RunSearchCommand(const QStringList& args) {
    bool json = false;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--json")) {
            json = true;
            continue;
        }
        PrintError(QStringLiteral("tarvex-cli search: unknown argument \"%1\"; see tarvex-cli "
                                  "--help")
                       .arg(arg));
        return 1;
    }

    Core core;
    ModuleTable& table = core.Table();
    table.InitialiseModules();
    table.Language = 2; // the tool speaks English whatever the locale
    ConsoleWindow window(core);

    core.Commands().Search();
    WaitForCommand(core);

    const QList<FoundModule> found = FoundModules(table, window);
    PrintOut(json ? AsJson(found) : AsLines(found));
    // No serial port at all is a failure; a search that ran and found nothing is not.
    return window.HasPorts() ? 0 : 1;
}
