#pragma once

#include <QObject>

// The lock file that QSerialPort takes on Unix, as the real link sees it: where it lies, which
// locks an open takes over (empty, garbage, a process that is gone) and which it leaves (a live
// process's, one held locked), and what a failed open then says. The locks are written into
// the real lock directory, since QSerialPort cannot be pointed at another; a test that cannot
// write there is skipped. Each removes the lock files it made.
class SerialLockFileTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void pidIn_data();
    void pidIn();
    void processAlive();
    void lockLiesWhereQtTakesIt();
    void staleLockIsTakenOver_data();
    void staleLockIsTakenOver();
    void liveHolderIsNamed();
    void lockHeldByFlockStays();
};
