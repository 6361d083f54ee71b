#pragma once

#include <cstdint>

#include <QByteArray>

#include "protocol/AnswerFault.h"
#include "protocol/Frame.h"
#include "protocol/RequestRefusal.h"

struct ModuleRecord;

// The non-operate adjustment values as frames: four channels per frame, blocks 5..8 for the
// groups 0..3. Pure functions over the record.

constexpr int kNoOperateGroups = 4;
constexpr uint8_t kFirstNoOperateBlock = 5;

// AA AA 03, card number, 11, g+5, checksum.
BuiltRequest NoOperateReadRequest(const ModuleRecord& record, int group);

// The 55-byte frame of group g with the given code: AA AA 33, card number, code, g+5, the
// 12-byte channel blocks of record indexes 4g .. 4g+3 (NoOperateZero[0..3] one byte each;
// NoOperateGain[0..3] low byte first), checksum. Refused for a zero value outside 0 .. 255 or a
// gain outside 0 .. 65535; the first offending value, in frame order, is reported.
BuiltRequest NoOperateFrame(const ModuleRecord& record, int group, uint8_t code);

// The write request: NoOperateFrame with code 0x12.
BuiltRequest NoOperateWriteRequest(const ModuleRecord& record, int group);

// Stores a checked answer of blocks 5..8 into the record: CardNumber and NoOperateZero[0..3],
// NoOperateGain[0..3] of the group's four channels. Any other block, or N other than 51, leaves
// the record untouched.
AnswerFault StoreNoOperateAnswer(ModuleRecord& record, const CheckedResponse& response);

// The handling of every answer to a non-operate or calibration request: the common acceptance
// steps for blocks 5..20, then the non-operate store for blocks 5..8 or the calibration store
// (in the layout of the record's model) for blocks 9..16. Blocks 17..20 are rejected.
AppliedAnswer ApplyNoOperateResponse(ModuleRecord& record, const QByteArray& candidate,
                                     uint8_t responseCode);
