#include "protocol/ChannelExchange.h"

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/ChannelFrame.h"
#include "protocol/ExchangeEngine.h"

ChannelExchange::ChannelExchange(ExchangeEngine& engine)
    : ModuleExchange(engine, ExchangeEngine::ChannelParameters, ControlId::Frame1) {}

bool ChannelExchange::SendChannelGroup(int group) {
    return StartGroup(group, FrameCode::Write);
}

bool ChannelExchange::ReadChannelGroup(int group) {
    return StartGroup(group, FrameCode::Read);
}

bool ChannelExchange::StartGroup(int group, uint8_t code) {
    // The window shows the group's tab from the request's frame text; a strip with fewer tabs
    // does not stop the request, whose frame does not depend on it.
    const auto build = [this, group, code](const ModuleRecord& record) {
        const ChannelRequest request = code == FrameCode::Write ? ChannelWriteRequest(record, group)
                                                                : ChannelReadRequest(record, group);
        if (!request.Ok())
            return PreparedRequest::Refused(ChannelRequestFaultText(request, engine_.Language()));
        return PreparedRequest::Of(request.Frame);
    };
    return Start(code, build, engine_.Text(MessageTexts::TitleInfoOpenFail));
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
