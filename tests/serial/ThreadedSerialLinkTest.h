#pragma once

#include <QObject>

// The link with the port on a thread of its own, on pseudo-terminals: its open answers from the
// event loop, its bytes are collected without the caller's event loop, a close cancels an open
// still on its way.
class ThreadedSerialLinkTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void openAnswersFromTheEventLoop();
    void portOfNoDeviceFailsAtOnce();
    void failedOpenSaysWhy();
    void bytesAreCollectedWithoutTheCallersLoop();
    void readWaitingNeedsMinimum();
    void writeAfterOpenReachesTheDevice();
    void closeCancelsAnOpenOnItsWay();
    void closeDiscardsWhatCameBefore();
    void arrivalNoticeOnlyWhenAsked();
    void vanishedPortBehavesAsClosed();
};
