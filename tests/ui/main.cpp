/*
 * Runs the three window test classes under one QApplication and turns any nonzero result into exit
 * code 1.
 */
#include <QApplication>
#include <QtTest>

#include "tests/support/RunTestClasses.h"
#include "tests/ui/CommandsTest.h"
#include "tests/ui/InfoPanelTest.h"
#include "tests/ui/StartUpTest.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return RunTestClasses<StartUpTest, InfoPanelTest, CommandsTest>(argc, argv) == 0 ? 0 : 1;
}
