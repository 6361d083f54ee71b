#include "protocol/ChannelExchange.h"

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/ChannelFrame.h"
#include "protocol/ExchangeEngine.h"

ChannelExchange::ChannelExchange(ExchangeEngine& engine) : engine_(engine) {
    engine_.SetHandler(ExchangeEngine::ChannelParameters,
                       [this](const QByteArray& candidate, uint8_t code) {
                           return HandleAnswer(candidate, code);
                       });
}

bool ChannelExchange::SendChannelGroup(int group) {
    return Start(group, FrameCode::Write);
}

bool ChannelExchange::ReadChannelGroup(int group) {
    return Start(group, FrameCode::Read);
}

bool ChannelExchange::Start(int group, uint8_t code) {
    if (!engine_.BeginExchange(code, ExchangeEngine::ChannelParameters, ControlId::Frame1))
        return false;
    // The window shows the group's tab from the request's frame text; a strip with fewer tabs
    // does not stop the request, whose frame does not depend on it.
    const ModuleRecord& record = engine_.Target();
    const ChannelRequest request = code == FrameCode::Write ? ChannelWriteRequest(record, group)
                                                            : ChannelReadRequest(record, group);
    if (!request.Ok()) {
        engine_.FailCommand(ChannelRequestFaultText(request, engine_.Language()));
        return false;
    }
    const OpenFailure failure{engine_.Text(MessageTexts::OpenPortFail),
                              engine_.Text(MessageTexts::TitleInfoOpenFail)};
    return engine_.SendRequest(request.Frame, true, record.ComPort, failure);
}

FrameVerdict ChannelExchange::HandleAnswer(const QByteArray& candidate, uint8_t responseCode) {
    // ApplyChannelResponse keeps the adjustments per gain as part of storing.
    const ChannelAnswer answer = ApplyChannelResponse(engine_.Target(), candidate, responseCode);
    switch (answer.Fault) {
    case ChannelAnswerFault::None:
        break;
    case ChannelAnswerFault::Frame:
        return VerdictOf(answer.FrameRejection);
    case ChannelAnswerFault::PartialGroup:
        return FrameVerdict::WrongN;
    case ChannelAnswerFault::NotChannelGroup:
        return FrameVerdict::WrongBlock;
    }
    engine_.NoteRecordChanged(engine_.TargetSlot(), RecordPart::OfBlock(answer.Block));
    return FrameVerdict::Accepted;
}
