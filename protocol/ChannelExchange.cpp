#include "protocol/ChannelExchange.h"

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/ChannelFrame.h"
#include "protocol/ExchangeEngine.h"

namespace {

LabelId SendLabel(int group) {
    return LabelId(int(LabelId::lblModuleOperateString_0) + group);
}

LabelId ReturnLabel(int group) {
    return LabelId(int(LabelId::lblModuleOperateReturnString_0) + group);
}

} // namespace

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
    // The tab shows the group's labels; a strip with fewer tabs does not stop the request,
    // whose frame does not depend on it.
    engine_.Window().SelectOperateTab(group + 1);
    const ModuleRecord& record = engine_.Table().Current();
    const ChannelRequest request = code == FrameCode::Write ? ChannelWriteRequest(record, group)
                                                            : ChannelReadRequest(record, group);
    if (!request.Ok()) {
        engine_.FailCommand(ChannelRequestFaultText(request, engine_.Language()));
        return false;
    }
    const OpenFailure failure{engine_.Text(MessageTexts::OpenPortFail),
                              engine_.Text(MessageTexts::TitleInfoOpenFail)};
    return engine_.SendRequest(request.Frame, SendLabel(group), record.ComPort, failure);
}

bool ChannelExchange::HandleAnswer(const QByteArray& candidate, uint8_t responseCode) {
    // ApplyChannelResponse keeps the adjustments per gain as part of storing.
    if (!ApplyChannelResponse(engine_.Table().Current(), candidate, responseCode).Accepted())
        return false;
    RenderChannelFrames(responseCode);
    return true;
}

void ChannelExchange::RenderChannelFrames(uint8_t code) {
    const bool response = code >= FrameCode::Beckon + FrameCode::ResponseOffset;
    if (!response && engine_.ShowingResponse())
        return;
    const ModuleRecord& record = engine_.Table().Current();
    for (int group = 0; group < 2; ++group) {
        const ChannelRequest frame = ChannelGroupFrame(record, group, code);
        // A value that no frame can carry leaves the label as it was; the send reports it.
        if (!frame.Ok())
            continue;
        engine_.Window().SetLabelText(response ? ReturnLabel(group) : SendLabel(group),
                                      FrameText(frame.Frame));
    }
}
