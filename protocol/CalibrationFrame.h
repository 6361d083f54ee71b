#pragma once

#include <cstdint>

#include "protocol/AnswerFault.h"
#include "protocol/Frame.h"
#include "protocol/RequestRefusal.h"

struct ModuleRecord;

// The calibration values as frames: two channels per frame, blocks 9..16 for the calibration
// groups 0..7. The RX-820 carries eleven gains per channel (22 bytes); every other model four
// gains and four zeros (16 bytes). The layout follows the record's model when a frame is built
// or an answer stored. Pure functions over the record.

constexpr int kCalibrationGroups = 8;
constexpr uint8_t kFirstCalibrationBlock = 9;

// AA AA 03, card number, 11, g+9, checksum.
BuiltRequest CalibrationReadRequest(const ModuleRecord& record, int group);

// The 55-byte write request of group g: AA AA 33, card number, 12, g+9, the channel blocks of
// record indexes 2g and 2g+1 (values low byte first), zeros up to offset 53, checksum. Refused
// for a value outside 0 .. 65535; the first offending value, in frame order, is reported.
BuiltRequest CalibrationWriteRequest(const ModuleRecord& record, int group);

// Stores a checked answer of blocks 9..16 into the record: CardNumber and the calibration tables
// of the group's two channels that the model's layout carries. Any other block, or N other than
// 51, leaves the record untouched.
AnswerFault StoreCalibrationAnswer(ModuleRecord& record, const CheckedResponse& response);
