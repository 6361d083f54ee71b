#pragma once

#include <cstdint>

#include "model/UiLanguage.h"
#include <QByteArray>
#include <QString>

// The record value that kept a request frame from being built. Nothing is sent then; the
// exchange reports it under the title "Error".
enum class RefusedValue {
    None,
    Group,           // the group index lies outside the frames of its kind
    CardNumber,      // outside one byte
    NoOperateZero,   // outside one byte
    NoOperateGain,   // outside two bytes
    CalibrationGain, // outside two bytes
    CalibrationZero, // outside two bytes
};

struct RequestRefusal {
    RefusedValue Value = RefusedValue::None;
    int Channel = 0;    // record index of the channel
    int Index = 0;      // index within the value's table
    int64_t Stored = 0; // the value as the record holds it (the group index for Group)
};

// A request frame, or the reason why there is none.
struct BuiltRequest {
    QByteArray Frame; // empty when refused
    RequestRefusal Refusal;

    bool Built() const { return Refusal.Value == RefusedValue::None; }
};

inline BuiltRequest Refused(RefusedValue value, int channel, int index, int64_t stored) {
    return {QByteArray(), RequestRefusal{value, channel, index, stored}};
}

struct ModuleRecord;

// The 7-byte read request of group `group` of a kind of block that has `groups` groups from block
// `firstBlock` on: AA AA 03, card number, 11, firstBlock + group, checksum. Refused for a group
// outside the kind or a card number beyond its byte.
BuiltRequest GroupReadRequest(const ModuleRecord& record, int group, int groups,
                              uint8_t firstBlock);

// The text of the "Error" message box for a refusal, in the given language.
// Calibration values are named as the grid shows them: gains in hundredths, zeros in tenths.
QString RefusalText(const RequestRefusal& refusal, UiLanguage language);
