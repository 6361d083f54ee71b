#include <QApplication>
#include <QtTest>

#include "tests/ui/CommandsTest.h"
#include "tests/ui/InfoPanelTest.h"
#include "tests/ui/StartUpTest.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int failed = 0;
    {
        StartUpTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        InfoPanelTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        CommandsTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
