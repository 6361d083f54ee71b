#pragma once

#include <cstdint>

#include <QByteArray>

class ExchangeEngine;

// The non-operate exchanges of groups 0..3 (cmdNoOperateSend, cmdNoOperateReceive and the
// batches), the calibration exchanges of groups 0..7 (the batches only), the handling of both
// kinds of answer and the non-operate frame texts. Registers itself as the engine's handler for
// these answers. The Start functions return true when the request went out.
class CalibrationExchange {
public:
    explicit CalibrationExchange(ExchangeEngine& engine);

    bool SendNoOperateGroup(int group);
    bool ReadNoOperateGroup(int group);
    bool SendCalibrationGroup(int group);
    bool ReadCalibrationGroup(int group);

    // Groups 1-4 and 5-8 of the non-operate values as frames with `code`: in the return labels
    // for a response code, otherwise as a preview in the send labels.
    void RenderNoOperateFrames(uint8_t code);

private:
    bool StartNoOperate(int group, uint8_t code);
    bool StartCalibration(int group, uint8_t code);
    bool HandleAnswer(const QByteArray& candidate, uint8_t responseCode);

    ExchangeEngine& engine_;
};
