/*
 * Hands the command line to RunTestClasses with the list of test classes, and returns its result
 * as the exit code.
 */
#include <QCoreApplication>
#include <QTest>

#include "tests/support/RunTestClasses.h"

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
#ifdef TARVEX_SIM_END_TO_END
    // EndToEndTest is declared only under this macro, so its include and this list must switch
    // together.
    return RunTestClasses<ModuleEmulatorTest, SimBusTest, SimOptionsTest, InProcessBusTest,
                          EndToEndTest>(argc, argv);
#else
    return RunTestClasses<ModuleEmulatorTest, SimBusTest, SimOptionsTest, InProcessBusTest>(argc,
                                                                                            argv);
#endif
}
