#include <QCoreApplication>
#include <QTest>

#include "tests/support/RunTestClasses.h"

#include "FakeSerialLinkTest.h"
#include "PortListTest.h"
#include "QtSerialLinkTest.h"
#include "SerialLockFileTest.h"
#include "ThreadedSerialLinkTest.h"

// One executable for the serial area; each class covers one piece.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return RunTestClasses<FakeSerialLinkTest, PortListTest, QtSerialLinkTest, SerialLockFileTest,
                          ThreadedSerialLinkTest>(argc, argv);
}
