/*
 * Declares the option parser's tests; a slot with a _data partner runs once per row of it.
 */
#pragma once

#include <QObject>

class SimOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void groupsOptionsIntoBuses_data();
    void groupsOptionsIntoBuses();
    void readsFaults();
    void readsCardNumbers_data();
    void readsCardNumbers();
    void rejectsBadArguments_data();
    void rejectsBadArguments();
    void readsNetworkPortsPerBus();
};
