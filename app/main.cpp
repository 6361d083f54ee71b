#include <QApplication>
#include <cstdio>

#include "app/DesktopIdentity.h"
#include "app/InfoOptions.h"
#include "app/LeftoverArguments.h"
#include "appinfo/AppInfo.h"
#include "protocol/Core.h"
#include "ui/window/MainWindow.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerInfoOption(argc, argv))
        return *status;
    QApplication app(argc, argv);
    if (const QString refusal = LeftoverRefusal(QCoreApplication::arguments().mid(1));
        !refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", refusal.toLocal8Bit().constData());
        return kBadArguments;
    }
    ApplyDesktopIdentity();
    // Where QSettings keeps what the window remembers between runs; the application name is also
    // the window's class, by which a dock ties the window to the desktop entry.
    QApplication::setOrganizationName(QStringLiteral("Tarvex"));
    QApplication::setApplicationName(QString::fromLatin1(kTarvexWindowClass));

    // The core first; the window follows it.
    Core core;
    MainWindow window(core);

    window.Load();
    window.show();
    return app.exec();
}
