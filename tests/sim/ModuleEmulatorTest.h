/*
 * Tests one emulated module by itself: request frames in, answer frames or silence out, and state
 * kept between.
 */
#pragma once

#include <QObject>

class ModuleEmulatorTest : public QObject {
    Q_OBJECT
private slots:
    void answersRequests_data();
    void answersRequests();
    void ignoresRequests_data();
    void ignoresRequests();
    void keepsWrittenChannels();
    void writtenInformationChangesCardNumber();
    void balanceChangesMaskedChannels();
};
