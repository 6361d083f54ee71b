#include "protocol/FrameTexts.h"

#include "model/ModuleRecord.h"
#include "protocol/ChannelFrame.h"
#include "protocol/Frame.h"
#include "protocol/InfoFrame.h"
#include "protocol/NoOperateFrame.h"

namespace {

LabelId Nth(LabelId first, int n) {
    return LabelId(int(first) + n);
}

// The channel page shows one pair of labels at a time: the balance goes to the one in sight.
LabelId VisibleOf(const LabelShown& shown, LabelId first, LabelId second) {
    return !shown || shown(first) ? first : second;
}

// The previews are of the first two groups only; the labels of the further ones keep the
// requests and answers that went by.
constexpr int kPreviewGroups = 2;

// The accepted frame among the bytes read: from its start to its checksum, without what came
// before or after it.
QByteArray AnsweredFrame(const QByteArray& received) {
    const QByteArray frame = LocateFrame(received);
    constexpr int kEnvelopeBytes = 4; // AA AA N ... checksum
    return frame.size() > 2 ? frame.left(uint8_t(frame[2]) + kEnvelopeBytes) : frame;
}

} // namespace

QString InfoFrameText(const ModuleRecord& record, uint8_t code) {
    const bool toEveryModule = code == FrameCode::Beckon || code == FrameCode::Write;
    const uint8_t address = toEveryModule ? kAnyModule : uint8_t(record.CardNumber & 0xFF);
    const auto frame = InfoFrame(record, address, code);
    return frame ? FrameText(*frame) : QString();
}

LabelTexts ChannelFrameTexts(const ModuleRecord& record, uint8_t code) {
    LabelTexts texts;
    for (int group = 0; group < kPreviewGroups; ++group) {
        const ChannelRequest frame = ChannelGroupFrame(record, group, code);
        if (frame.Ok())
            texts.push_back(
                {Nth(LabelId::lblModuleOperateString_0, group), FrameText(frame.Frame)});
    }
    return texts;
}

LabelTexts NoOperateFrameTexts(const ModuleRecord& record, uint8_t code) {
    LabelTexts texts;
    for (int group = 0; group < kPreviewGroups; ++group) {
        const BuiltRequest frame = NoOperateFrame(record, group, code);
        if (frame.Built())
            texts.push_back(
                {Nth(LabelId::lblModuleNoOperateString_0, group), FrameText(frame.Frame)});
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
    const RecordPart part = RecordPart::OfBlock(answer.Block);
    switch (part.PartKind) {
    case RecordPart::Kind::Information:
        return {{LabelId::lblModuleReturnString, InfoFrameText(record, responseCode)}};
    // A group's return label shows the frame as it came, and only its own: a text rebuilt from
    // the record would show frames that the module never sent.
    case RecordPart::Kind::ChannelGroup:
        return {{Nth(LabelId::lblModuleOperateReturnString_0, part.Group),
                 FrameText(AnsweredFrame(answer.Bytes))}};
    case RecordPart::Kind::NoOperateGroup:
        return {{Nth(LabelId::lblModuleNoOperateReturnString_0, part.Group),
                 FrameText(AnsweredFrame(answer.Bytes))}};
    // The calibration blocks have no labels, as their requests show none.
    default:
        return {};
    }
}
