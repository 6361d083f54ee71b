#pragma once

#include <QObject>

// The real link on pseudo-terminals: the far end is the master side, held by the test.
class QtSerialLinkTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void opensAndCloses();
    void missingPortFails();
    void readWaitingNeedsMinimum_data();
    void readWaitingNeedsMinimum();
    void pollSeesBytesWithoutEventLoop();
    void closeAndOpenDiscardQueuedBytes();
    void writeReachesTheDevice();
    void writeThatFailsSaysWhy();
    void openIsExclusive();
    void failedOpenSaysWhy();
    void vanishedPortBehavesAsClosed();
};
