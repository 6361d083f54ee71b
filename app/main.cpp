#include <QApplication>

#include "protocol/Core.h"
#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvex"));

    // The core first; the window follows it.
    Core core;
    MainWindow window(core);

    window.Load();
    window.show();
    return app.exec();
}
