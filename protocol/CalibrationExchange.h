#pragma once

#include <cstdint>

#include <QByteArray>

#include "protocol/CoreEvents.h"
#include "protocol/ModuleExchange.h"

class ExchangeEngine;

// The non-operate exchanges of groups 0..3 (cmdNoOperateSend, cmdNoOperateReceive and the
// batches), the calibration exchanges of groups 0..7 (the batches only), and the handling of
// both kinds of answer. The engine's handler for these answers. Each exchange returns true when
// the request went out.
class CalibrationExchange final : public ModuleExchange {
public:
    explicit CalibrationExchange(ExchangeEngine& engine);

    bool SendNoOperateGroup(int group);
    bool ReadNoOperateGroup(int group);
    bool SendCalibrationGroup(int group);
    bool ReadCalibrationGroup(int group);

private:
    bool StartNoOperate(int group, uint8_t code);
    bool StartCalibration(int group, uint8_t code);
    FrameVerdict HandleAnswer(const QByteArray& candidate, uint8_t responseCode) override;
};
