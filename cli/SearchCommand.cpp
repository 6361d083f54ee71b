#include "cli/SearchCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/CliOutput.h"
#include "cli/ConsoleWindow.h"
#include "model/ModuleTable.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"
#include "serial/PortList.h"
#include "serial/QtSerialLink.h"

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

QString AsJson(const QList<FoundModule>& found) {
    QJsonArray modules;
    for (const FoundModule& m : found)
        modules.append(QJsonObject{{"Port", m.Port},
                                   {"ComPort", m.ComPort},
                                   {"CardNumber", m.CardNumber},
                                   {"ModelName", m.ModelName},
                                   {"TypeCode", m.TypeCode},
                                   {"SerialNumber", m.SerialNumber},
                                   {"Version", m.Version}});
    return QString::fromUtf8(QJsonDocument(modules).toJson(QJsonDocument::Indented));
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

    ModuleTable table;
    table.InitialiseModules();
    table.Language = 2; // the tool speaks English whatever the locale
    PortRegistry ports;
    QtSerialLink link(ports);
    ConsoleWindow window;
    ExchangeEngine engine(table, link, window);
    ModuleCommands commands(engine, ports);

    commands.Search();

    const QList<FoundModule> found = FoundModules(table, window);
    PrintOut(json ? AsJson(found) : AsLines(found));
    return found.isEmpty() ? 1 : 0;
}
