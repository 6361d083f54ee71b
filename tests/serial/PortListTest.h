/*
 * Declares the port registry's cases. The name cleanup is special to Qt Test, which does not run
 * it as a case.
 */
#pragma once

#include <QObject>

class PortListTest : public QObject {
    Q_OBJECT
private slots:
    void cutAtNul_data();
    void cutAtNul();
    void numberInPortName_data();
    void numberInPortName();
    void splitPortsVariable_data();
    void splitPortsVariable();
    void extraPortsFollowInOrder();
    void numbersStayWithTheirDevice();
    void unknownNumberHasNoDevice();
    void addedDevicesFollowTheVariable();
    void cleanup();
};
