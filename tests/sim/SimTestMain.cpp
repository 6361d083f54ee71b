#include <QCoreApplication>
#include <QTest>

#include "InProcessBusTest.h"
#include "ModuleEmulatorTest.h"
#include "SimBusTest.h"
#include "SimOptionsTest.h"
#ifdef TARVEX_SIM_END_TO_END
#include "EndToEndTest.h"
#endif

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
        SimOptionsTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        InProcessBusTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
#ifdef TARVEX_SIM_END_TO_END
    {
        EndToEndTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
#endif
    return status;
}
