#pragma once

#include <QTest>

// Runs several QtTest classes in one executable, in order; fails when any of them fails.
template <typename... TestClasses> int RunTestClasses(int argc, char** argv) {
    int status = 0;
    const auto run = [&](auto&& test) { status |= QTest::qExec(&test, argc, argv); };
    (run(TestClasses{}), ...);
    return status;
}
