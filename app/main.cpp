#include <QApplication>

#include "model/ModuleTable.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"
#include "serial/PortList.h"
#include "serial/QtSerialLink.h"
#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvex"));

    ModuleTable table;
    PortRegistry ports;
    QtSerialLink link(ports);
    MainWindow window(table);
    ExchangeEngine engine(table, link, window);
    ModuleCommands commands(engine, ports);
    window.Connect(engine, commands);

    window.Load();
    window.show();
    return app.exec();
}
