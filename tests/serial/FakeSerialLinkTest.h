/*
 * Declares the fake serial link's cases as private slots, which Qt Test finds through the
 * meta-object and runs without further registration.
 */
#pragma once

#include <QObject>

class FakeSerialLinkTest : public QObject {
    Q_OBJECT
private slots:
    void missingPortDoesNotOpen();
    void refusedPortDoesNotOpen();
    void readWaitingNeedsMinimum_data();
    void readWaitingNeedsMinimum();
    void closedPortIsInert();
    void closeAndPurgeDiscardQueuedBytes();
    void writeIsRecordedWithItsPort();
    void delayedBytesArriveLater();
    void delayedBytesForAClosedPortAreLost();
    void droppedPortBehavesAsClosed();
};
