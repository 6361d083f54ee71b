/*
 * Compares two records once, at construction, and keeps one bit for each sent field that differs.
 * The constructor and the queries take their bit from the same numbering in BitOf, and the named
 * queries only build a SentField and pass it to Differs. A later change to either record does not
 * show until a new object is built.
 */
#include "model/UnsentFields.h"

UnsentFields::UnsentFields(const ModuleRecord& record, const ModuleRecord& reference) {
    ForEachSentField([&](const SentField& field, auto access) {
        // Every field visited here must have a bit: -1 turned into size_t lies past the end of the
        // bitset, and set would throw std::out_of_range.
        if (access(record) != access(reference))
            differs_.set(size_t(BitOf(field)));
    });
}

int UnsentFields::BitOf(const SentField& field) {
    using K = SentField::Kind;
    if (field.FieldKind == K::Info)
        return field.Index >= 0 && field.Index < kInfoFields ? field.Index : -1;
    if (field.Channel < 0 || field.Channel >= kShownChannels)
        return -1;
    // Each channel's block holds settings, zero entries, gain entries, calibration gains and
    // calibration zeros, in that order. Gain entry 3 of channel 2 gets bit kInfoFields + 2 *
    // kPerChannel + kChannelSettings + kSentNoOperateEntries + 3.
    int offset = 0;
    int entries = 0;
    switch (field.FieldKind) {
    case K::Info:
        return -1;
    case K::Channel:
        entries = kChannelSettings;
        break;
    case K::NoOperateZero:
        offset = kChannelSettings;
        entries = kSentNoOperateEntries;
        break;
    case K::NoOperateGain:
        offset = kChannelSettings + kSentNoOperateEntries;
        entries = kSentNoOperateEntries;
        break;
    case K::CalibrationGain:
        offset = kChannelSettings + 2 * kSentNoOperateEntries;
        entries = kSentCalibrationGains;
        break;
    case K::CalibrationZero:
        offset = kChannelSettings + 2 * kSentNoOperateEntries + kSentCalibrationGains;
        entries = kSentCalibrationZeros;
        break;
    }
    if (field.Index < 0 || field.Index >= entries)
        return -1;
    return kInfoFields + field.Channel * kPerChannel + offset + field.Index;
}

bool UnsentFields::Differs(const SentField& field) const {
    // A field without a bit reads as no difference, so callers may ask about an index that is not
    // sent.
    const int bit = BitOf(field);
    return bit >= 0 && differs_.test(size_t(bit));
}

bool UnsentFields::Info(InfoField field) const {
    // BitOf returns before it looks at the channel of an Info field; -1 only fills the place.
    return Differs({SentField::Kind::Info, -1, int(field)});
}

bool UnsentFields::Channel(int channel, ChannelSetting setting) const {
    return Differs({SentField::Kind::Channel, channel, int(setting)});
}

bool UnsentFields::NoOperate(int channel, bool gain, int index) const {
    return Differs(
        {gain ? SentField::Kind::NoOperateGain : SentField::Kind::NoOperateZero, channel, index});
}

bool UnsentFields::Calibration(int channel, bool zero, int index) const {
    return Differs({zero ? SentField::Kind::CalibrationZero : SentField::Kind::CalibrationGain,
                    channel, index});
}
