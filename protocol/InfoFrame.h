#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>

#include "protocol/Frame.h"

struct ModuleRecord;

// The module information block (block 0) as frames: pure functions over the record.

// AA AA 03, card number, 11, 00, checksum.
QByteArray InfoReadRequest(uint8_t cardNumber);
// AA AA 03 FF 10 00 0F.
QByteArray BeckonRequest();

// Whether the record's values fit the bytes of the information frame.
bool InfoFitsFrame(const ModuleRecord& record);

// The 55-byte information frame of the record with the given address and code: payload 3 .. 50
// are the card number's low byte, serial number low and high byte, type code, version, the nine
// option codes and InfoReserved[0..33]. Empty when the record does not fit (InfoFitsFrame).
std::optional<QByteArray> InfoFrame(const ModuleRecord& record, uint8_t address, uint8_t code);

// The write request: the information frame addressed to every module with code 0x12.
std::optional<QByteArray> InfoWriteRequest(const ModuleRecord& record);
// The same with another card number for the module to take in payload 3: the card number
// change, which leaves the record's own number (its address) to the module's answer.
std::optional<QByteArray> InfoWriteRequest(const ModuleRecord& record, uint8_t cardToTake);

// Stores an accepted information payload into the record (not the model; see ApplyInfoResponse).
void StoreInfoPayload(ModuleRecord& record, const CheckedResponse& response);
