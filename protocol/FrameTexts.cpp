#include "protocol/FrameTexts.h"

#include <algorithm>

#include "model/ModuleRecord.h"
#include "protocol/CalibrationFrame.h"
#include "protocol/ChannelFrame.h"
#include "protocol/Frame.h"
#include "protocol/InfoFrame.h"
#include "protocol/NoOperateFrame.h"

namespace {

constexpr int kChannelsPerGroup = 4;
constexpr int kFrameGroups = 4;

bool IsResponse(uint8_t code) {
    return code >= FrameCode::Beckon + FrameCode::ResponseOffset;
}

LabelId Nth(LabelId first, int n) {
    return LabelId(int(first) + n);
}

// The channel page shows one pair of labels at a time: the balance goes to the one in sight.
LabelId VisibleOf(const LabelShown& shown, LabelId first, LabelId second) {
    return !shown || shown(first) ? first : second;
}

// The groups whose frames an answer's texts rebuild: the first two always, as the previews, and
// the further ones of a module that has them, so that every group tab of a 16-channel module
// shows the record after its answer.
int RenderedGroups(const ModuleRecord& record, uint8_t code) {
    constexpr int kPreviewGroups = 2;
    if (!IsResponse(code))
        return kPreviewGroups;
    return std::clamp((ChannelsInUse(record) + kChannelsPerGroup - 1) / kChannelsPerGroup,
                      kPreviewGroups, kFrameGroups);
}

} // namespace

QString InfoFrameText(const ModuleRecord& record, uint8_t code) {
    const bool toEveryModule = code == FrameCode::Beckon || code == FrameCode::Write;
    const uint8_t address = toEveryModule ? kAnyModule : uint8_t(record.CardNumber & 0xFF);
    const auto frame = InfoFrame(record, address, code);
    return frame ? FrameText(*frame) : QString();
}

LabelTexts ChannelFrameTexts(const ModuleRecord& record, uint8_t code) {
    const LabelId first = IsResponse(code) ? LabelId::lblModuleOperateReturnString_0
                                           : LabelId::lblModuleOperateString_0;
    LabelTexts texts;
    for (int group = 0; group < RenderedGroups(record, code); ++group) {
        const ChannelRequest frame = ChannelGroupFrame(record, group, code);
        if (frame.Ok())
            texts.push_back({Nth(first, group), FrameText(frame.Frame)});
    }
    return texts;
}

LabelTexts NoOperateFrameTexts(const ModuleRecord& record, uint8_t code) {
    const LabelId first = IsResponse(code) ? LabelId::lblModuleNoOperateReturnString_0
                                           : LabelId::lblModuleNoOperateString_0;
    LabelTexts texts;
    for (int group = 0; group < RenderedGroups(record, code); ++group) {
        const BuiltRequest frame = NoOperateFrame(record, group, code);
        if (frame.Built())
            texts.push_back({Nth(first, group), FrameText(frame.Frame)});
    }
    return texts;
}

LabelTexts RequestTexts(const QByteArray& request, const LabelShown& shown) {
    if (request.size() < 6)
        return {};
    const auto code = uint8_t(request[4]);
    const int block = uint8_t(request[5]);
    const QString text = FrameText(request);
    if (code == FrameCode::Balance)
        return {
            {VisibleOf(shown, LabelId::lblModuleOperateString_0, LabelId::lblModuleOperateString_1),
             text}};
    const RecordPart part = RecordPart::OfBlock(block);
    switch (part.PartKind) {
    case RecordPart::Kind::Information:
        return {{LabelId::lblModuleString, text}};
    case RecordPart::Kind::ChannelGroup:
        return {{Nth(LabelId::lblModuleOperateString_0, part.Group), text}};
    case RecordPart::Kind::NoOperateGroup:
        return {{Nth(LabelId::lblModuleNoOperateString_0, part.Group), text}};
    default:
        return {};
    }
}

LabelTexts AnswerTexts(const ModuleRecord& record, const FrameEvent& answer,
                       const LabelShown& shown) {
    if (answer.Direction != FrameDirection::Received || answer.Verdict != FrameVerdict::Accepted)
        return {};
    const auto responseCode = uint8_t(answer.Code + FrameCode::ResponseOffset);
    if (answer.Code == FrameCode::Balance)
        return {{VisibleOf(shown, LabelId::lblModuleOperateReturnString_1,
                           LabelId::lblModuleOperateReturnString_0),
                 FrameText(LocateFrame(answer.Bytes).left(kBalanceFrameBytes))}};
    switch (RecordPart::OfBlock(answer.Block).PartKind) {
    case RecordPart::Kind::Information:
        return {{LabelId::lblModuleReturnString, InfoFrameText(record, responseCode)}};
    case RecordPart::Kind::ChannelGroup:
        return ChannelFrameTexts(record, responseCode);
    case RecordPart::Kind::NoOperateGroup:
    case RecordPart::Kind::CalibrationGroup:
        return NoOperateFrameTexts(record, responseCode);
    default:
        return {};
    }
}
