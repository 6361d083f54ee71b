/*
 * Tests simulated buses joined to a fake link within one process.
 */
#pragma once

#include <QObject>

class InProcessBusTest : public QObject {
    Q_OBJECT
private slots:
    void answersAtLineRate();
    void answersInstantly();
    void unknownCardGetsNoAnswer();
    void vanishingPortDropsTheLink();
};
