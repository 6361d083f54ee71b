/*
 * Declares Qt Test cases that run module searches over fake serial ports; each _data slot supplies
 * rows to the test slot named before the suffix.
 */
#pragma once

#include <QObject>

// The bus search over simulated buses.
class ModuleSearchTest : public QObject {
    Q_OBJECT
private slots:
    void twoPortsOneModuleAtCardThree();
    void unopenablePort_data();
    void unopenablePort();
    void emptyPortFindsNothing();
    void noPortAtAll();
    void fullTableStopsAtLastSlot();
    void rejectedAnswerCountsAsEmpty();
    void answerBegunByTheTimeOut_data();
    void answerBegunByTheTimeOut();
};
