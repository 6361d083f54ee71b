#include <QCoreApplication>
#include <QTest>

#include "InProcessBusTest.h"
#include "ModuleEmulatorTest.h"
#include "SimBusTest.h"

// One executable for the simulated bus; each class covers one piece.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        ModuleEmulatorTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        SimBusTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        InProcessBusTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}
