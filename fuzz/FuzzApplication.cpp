/*
 * Creates the Qt application object unless one exists; its arguments are static because
 * QCoreApplication keeps referring to them.
 */
#include <QCoreApplication>

#include "fuzz/FuzzTarget.h"

void EnsureFuzzApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "tarvex-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}
