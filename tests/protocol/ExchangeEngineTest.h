/*
 * Declares the test class for the exchange engine. Qt Test calls the private slots in the order of
 * their declaration. A slot ending in _data is run before the slot of the same name and supplies
 * its rows, so the two names must be changed together.
 */
#pragma once

#include <QObject>

// The exchange engine: poll, time-out, busy lock, window updates, waits.
class ExchangeEngineTest : public QObject {
    Q_OBJECT
private slots:
    void splitAnswerIsTakenAfterItsSecondPart();
    void fiftyFourBytesEndByTimeout();
    void rejectedAnswerEndsWaitAtOnce();
    void balanceAnswerTakenAtTenBytes();
    void searchTimeoutIsSilent();
    void searchingKeepsLockAfterAnswer();
    void windowAfterAnyExchange_data();
    void windowAfterAnyExchange();
    void openFailureMessage_data();
    void openFailureMessage();
    void openFailureSaysWhy_data();
    void openFailureSaysWhy();
    void serialNumberTooLargeSendsNothing();
    void secondStartIsRefused();
    void abortEndsCompositeWait();
    void waitUsesNoProcessor();
    void listWithoutExchangeEndsAtOnce();
    void quitEndsWait();
    void commandAndListHoldsKeepEngineBusyWhileTheyLive();
    void problemHoldClosesReportWhenLastHolderEnds();
};
