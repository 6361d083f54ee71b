#include <QCoreApplication>
#include <QTest>

#include "tests/protocol/ExchangeEngineTest.h"
#include "tests/protocol/FrameTest.h"
#include "tests/protocol/InfoExchangeTest.h"
#include "tests/protocol/ModuleSearchTest.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        FrameTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        ExchangeEngineTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        InfoExchangeTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        ModuleSearchTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}
