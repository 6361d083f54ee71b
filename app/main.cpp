#include <QApplication>

#include "app/DesktopIdentity.h"
#include "app/InfoOptions.h"
#include "model/ModuleTable.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"
#include "serial/PortList.h"
#include "serial/QtSerialLink.h"
#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerInfoOption(argc, argv))
        return *status;
    QApplication app(argc, argv);
    ApplyDesktopIdentity();
    QApplication::setApplicationName(QStringLiteral("Tarvex"));

    // The core first; the window attaches itself to it.
    ModuleTable table;
    PortRegistry ports;
    QtSerialLink link(ports);
    ExchangeEngine engine(table, link);
    ModuleCommands commands(engine, ports);
    MainWindow window(table, engine, commands);

    window.Load();
    window.show();
    return app.exec();
}
