/*
 * Starts the non-operate and calibration exchanges and takes in their answers. The four public
 * methods reduce to two start methods, which differ in the frame builders, the message title and
 * the send label; each hands Start a callback that makes the frame from a record. Answers of both
 * kinds come back through HandleAnswer, which stores them in the engine's target record and
 * reports the changed block.
 */
#include "protocol/CalibrationExchange.h"

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/CalibrationFrame.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/NoOperateFrame.h"

namespace {

// A request that could not be built becomes a refusal with its reason in the user's language, so
// no frame is passed on.
PreparedRequest Prepared(const BuiltRequest& request, UiLanguage language) {
    if (!request.Built())
        return PreparedRequest::Refused(RefusalText(request.Refusal, language));
    return PreparedRequest::Of(request.Frame);
}

} // namespace

CalibrationExchange::CalibrationExchange(ExchangeEngine& engine)
    : ModuleExchange(engine, ExchangeEngine::NoOperateCalibration, ControlId::Frame2) {}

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
    // A strip with fewer tabs does not stop the request: the frame does not depend on it.
    const auto build = [this, group, code](const ModuleRecord& record) {
        // Any code other than Write builds a read request; the callers here pass Write or Read.
        return Prepared(code == FrameCode::Write ? NoOperateWriteRequest(record, group)
                                                 : NoOperateReadRequest(record, group),
                        engine_.Language());
    };
    return Start(code, build, engine_.Text(MessageTexts::TitleInfoOpenFail));
}

bool CalibrationExchange::StartCalibration(int group, uint8_t code) {
    const auto build = [this, group, code](const ModuleRecord& record) {
        return Prepared(code == FrameCode::Write ? CalibrationWriteRequest(record, group)
                                                 : CalibrationReadRequest(record, group),
                        engine_.Language());
    };
    // Calibration requests write no send label.
    return Start(code, build, QString::fromUtf8(MessageTexts::TitleApplication), false);
}

FrameVerdict CalibrationExchange::HandleAnswer(const QByteArray& candidate, uint8_t responseCode) {
    // One call serves both kinds of answer; the block number in the frame tells them apart.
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
    // Reached only after the answer was stored. Offset 5 of the frame is the block number, after
    // three leading bytes, the card number and the code; the cast keeps it from turning negative
    // where char is signed.
    engine_.NoteRecordChanged(engine_.TargetSlot(), RecordPart::OfBlock(uint8_t(candidate[5])));
    return FrameVerdict::Accepted;
}
