#pragma once

#include <cstdint>

#include <QByteArray>

// Hex text with any spacing: "AA AA 03 05 11 00 16".
inline QByteArray Hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A 55-byte answer with its payload as given (padded with zeros to 51 bytes) and the checksum
// summed here, independently of the code under test.
inline QByteArray AnswerOf(QByteArray payload) {
    payload = payload.leftJustified(51, '\0', true);
    unsigned sum = 0;
    for (char c : payload)
        sum += static_cast<uint8_t>(c);
    return Hex("AA AA 33") + payload + char(sum & 0xFF);
}

inline QByteArray Answer(const char* payloadHex) {
    return AnswerOf(Hex(payloadHex));
}
