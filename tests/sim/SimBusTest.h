/*
 * Declares a Qt Test class whose private slots run as tests, faultsShapeTheAnswer once for each
 * row of its _data slot.
 */
#pragma once

#include <QObject>

class SimBusTest : public QObject {
    Q_OBJECT
private slots:
    void faultsShapeTheAnswer_data();
    void faultsShapeTheAnswer();
    void badChecksumSurvivesOtherFaults();
    void faultHitsOnlyItsModule();
    void faultHitsOnlyItsRequests();
    void answersAtLineRate();
    void everyModuleTakesTheAnyAddress();
    void vanishesAfterRequests();
    void assemblesRequestsFromPieces();
};
