#include "protocol/CalibrationExchange.h"

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/CalibrationFrame.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/NoOperateFrame.h"

namespace {

LabelId SendLabel(int group) {
    return LabelId(int(LabelId::lblModuleNoOperateString_0) + group);
}

LabelId ReturnLabel(int group) {
    return LabelId(int(LabelId::lblModuleNoOperateReturnString_0) + group);
}

} // namespace

CalibrationExchange::CalibrationExchange(ExchangeEngine& engine) : engine_(engine) {
    engine_.SetHandler(ExchangeEngine::NoOperateCalibration,
                       [this](const QByteArray& candidate, uint8_t code) {
                           return HandleAnswer(candidate, code);
                       });
}

bool CalibrationExchange::SendNoOperateGroup(int group) {
    return StartNoOperate(group, FrameCode::Write);
}

bool CalibrationExchange::ReadNoOperateGroup(int group) {
    return StartNoOperate(group, FrameCode::Read);
}

bool CalibrationExchange::SendCalibrationGroup(int group) {
    return StartCalibration(group, FrameCode::Write);
}

bool CalibrationExchange::ReadCalibrationGroup(int group) {
    return StartCalibration(group, FrameCode::Read);
}

bool CalibrationExchange::StartNoOperate(int group, uint8_t code) {
    if (!engine_.BeginExchange(code, ExchangeEngine::NoOperateCalibration, ControlId::Frame2))
        return false;
    // A strip with fewer tabs does not stop the request: the frame does not depend on it.
    engine_.Window().SelectNoOperateTab(group + 1);
    const ModuleRecord& record = engine_.Table().Current();
    const BuiltRequest request = code == FrameCode::Write ? NoOperateWriteRequest(record, group)
                                                          : NoOperateReadRequest(record, group);
    if (!request.Built()) {
        engine_.FailCommand(RefusalText(request.Refusal, engine_.Language()));
        return false;
    }
    const OpenFailure failure{engine_.Text(MessageTexts::OpenPortFail),
                              engine_.Text(MessageTexts::TitleInfoOpenFail)};
    return engine_.SendRequest(request.Frame, SendLabel(group), record.ComPort, failure);
}

bool CalibrationExchange::StartCalibration(int group, uint8_t code) {
    if (!engine_.BeginExchange(code, ExchangeEngine::NoOperateCalibration, ControlId::Frame2))
        return false;
    const ModuleRecord& record = engine_.Table().Current();
    const BuiltRequest request = code == FrameCode::Write ? CalibrationWriteRequest(record, group)
                                                          : CalibrationReadRequest(record, group);
    if (!request.Built()) {
        engine_.FailCommand(RefusalText(request.Refusal, engine_.Language()));
        return false;
    }
    const OpenFailure failure{engine_.Text(MessageTexts::OpenPortFail),
                              QString::fromUtf8(MessageTexts::TitleApplication)};
    // Calibration requests write no send label.
    return engine_.SendRequest(request.Frame, std::nullopt, record.ComPort, failure);
}

bool CalibrationExchange::HandleAnswer(const QByteArray& candidate, uint8_t responseCode) {
    if (!ApplyNoOperateResponse(engine_.Table().Current(), candidate, responseCode).Accepted())
        return false;
    RenderNoOperateFrames(responseCode);
    return true;
}

void CalibrationExchange::RenderNoOperateFrames(uint8_t code) {
    const bool response = code >= FrameCode::Beckon + FrameCode::ResponseOffset;
    if (!response && engine_.ShowingResponse())
        return;
    const ModuleRecord& record = engine_.Table().Current();
    for (int group = 0; group < 2; ++group) {
        const BuiltRequest frame = NoOperateFrame(record, group, code);
        // A value that no frame can carry leaves the label as it was; the send reports it.
        if (!frame.Built())
            continue;
        engine_.Window().SetLabelText(response ? ReturnLabel(group) : SendLabel(group),
                                      FrameText(frame.Frame));
    }
}
