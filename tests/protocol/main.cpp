/*
 * Runs five test classes in one executable, under an application object created before them, and
 * hands the shared runner's result back as the exit code.
 */
#include <QCoreApplication>
#include <QTest>

#include "tests/support/RunTestClasses.h"

#include "tests/protocol/AnswerMatchTest.h"
#include "tests/protocol/ExchangeEngineTest.h"
#include "tests/protocol/FrameTest.h"
#include "tests/protocol/InfoExchangeTest.h"
#include "tests/protocol/ModuleSearchTest.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunTestClasses<FrameTest, ExchangeEngineTest, InfoExchangeTest, ModuleSearchTest,
                          AnswerMatchTest>(argc, argv);
}
