#include <QCoreApplication>
#include <QTest>

#include "FakeSerialLinkTest.h"
#include "PortListTest.h"
#include "QtSerialLinkTest.h"

// One executable for the serial area; each class covers one piece.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        FakeSerialLinkTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        PortListTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        QtSerialLinkTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}
