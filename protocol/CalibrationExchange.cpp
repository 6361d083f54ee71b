#include "protocol/CalibrationExchange.h"

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/CalibrationFrame.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/NoOperateFrame.h"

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
    const ModuleRecord& record = engine_.Target();
    const BuiltRequest request = code == FrameCode::Write ? NoOperateWriteRequest(record, group)
                                                          : NoOperateReadRequest(record, group);
    if (!request.Built()) {
        engine_.FailCommand(RefusalText(request.Refusal, engine_.Language()));
        return false;
    }
    const OpenFailure failure{engine_.Text(MessageTexts::OpenPortFail),
                              engine_.Text(MessageTexts::TitleInfoOpenFail)};
    return engine_.SendRequest(request.Frame, true, record.ComPort, failure);
}

bool CalibrationExchange::StartCalibration(int group, uint8_t code) {
    if (!engine_.BeginExchange(code, ExchangeEngine::NoOperateCalibration, ControlId::Frame2))
        return false;
    const ModuleRecord& record = engine_.Target();
    const BuiltRequest request = code == FrameCode::Write ? CalibrationWriteRequest(record, group)
                                                          : CalibrationReadRequest(record, group);
    if (!request.Built()) {
        engine_.FailCommand(RefusalText(request.Refusal, engine_.Language()));
        return false;
    }
    const OpenFailure failure{engine_.Text(MessageTexts::OpenPortFail),
                              QString::fromUtf8(MessageTexts::TitleApplication)};
    // Calibration requests write no send label.
    return engine_.SendRequest(request.Frame, false, record.ComPort, failure);
}

FrameVerdict CalibrationExchange::HandleAnswer(const QByteArray& candidate, uint8_t responseCode) {
    const AppliedAnswer answer = ApplyNoOperateResponse(engine_.Target(), candidate, responseCode);
    switch (answer.Fault) {
    case AnswerFault::None:
        break;
    case AnswerFault::Rejected:
        return VerdictOf(answer.Check);
    case AnswerFault::NotWhole:
        return FrameVerdict::WrongN;
    case AnswerFault::OutsideTables:
        return FrameVerdict::WrongBlock;
    }
    engine_.NoteRecordChanged(engine_.TargetSlot(), RecordPart::OfBlock(uint8_t(candidate[5])));
    return FrameVerdict::Accepted;
}
