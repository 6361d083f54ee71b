#pragma once

#include <QObject>

// tarvex-sim as a separate process, reached through its pseudo-terminals with the real link.
class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void answersEveryKindOfRequest();
    void anyAddressReachesTheOnlyModule();
    void servesAcrossManyOpens();
    void vanishingPortIsSurvived();
    void badArgumentsExitWithStatus2_data();
    void badArgumentsExitWithStatus2();
    void endsCleanlyOnSigterm();
    void cleanup();
};
