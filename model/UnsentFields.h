#pragma once

#include <bitset>

#include "model/SentFields.h"

// Which sent fields of a record differ from its reference: what the module last sent or
// received, or the file last opened or saved. Those are the settings that a send has still to
// take to the module.
class UnsentFields {
public:
    UnsentFields() = default;
    UnsentFields(const ModuleRecord& record, const ModuleRecord& reference);

    bool Any() const { return differs_.any(); }
    int Count() const { return int(differs_.count()); }
    bool Differs(const SentField& field) const;
    bool Info(InfoField field) const;
    bool Channel(int channel, ChannelSetting setting) const;
    bool NoOperate(int channel, bool gain, int index) const;
    bool Calibration(int channel, bool zero, int index) const;

private:
    static constexpr int kPerChannel = kChannelSettings + 2 * kSentNoOperateEntries +
                                       kSentCalibrationGains + kSentCalibrationZeros;
    static constexpr int kBits = kInfoFields + kShownChannels * kPerChannel;
    // The field's bit; -1 for a field that is not sent.
    static int BitOf(const SentField& field);

    std::bitset<kBits> differs_;
};
