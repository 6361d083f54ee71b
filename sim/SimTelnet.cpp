/*
 * Takes a telnet byte stream from a client apart, one byte at a time, into request data and telnet
 * commands. Take drives a small state machine and hands a finished option verb to Command and a
 * finished block to Subnegotiation, which add their replies to the same Outcome. The state, the
 * pending verb and the partial block stay in the object between calls, so a command may be split
 * over two reads; each connection therefore needs its own object.
 */
#include "sim/SimTelnet.h"

#include <initializer_list>

namespace {

constexpr char kIac = char(0xFF);
constexpr uint8_t kSe = 0xF0, kSb = 0xFA, kWill = 0xFB, kWont = 0xFC, kDo = 0xFD, kDont = 0xFE;
constexpr uint8_t kComPort = 44;
constexpr uint8_t kBinary = 0, kSga = 3;

QByteArray Bytes(std::initializer_list<uint8_t> bytes) {
    QByteArray out;
    for (const uint8_t byte : bytes)
        out.append(char(byte));
    return out;
}

QByteArray Three(uint8_t verb, uint8_t option) {
    return Bytes({0xFF, verb, option});
}

} // namespace

QByteArray SimTelnet::Greeting() {
    return Three(kDo, kComPort) + Three(kWill, kBinary) + Three(kDo, kBinary) + Three(kWill, kSga);
}

QByteArray SimTelnet::Escape(const QByteArray& bytes) {
    QByteArray out = bytes;
    // Inserted bytes are not scanned again, so 01 FF 02 becomes 01 FF FF 02.
    out.replace(QByteArray(1, kIac), QByteArray(2, kIac));
    return out;
}

void SimTelnet::Command(uint8_t verb, uint8_t option, Outcome& outcome) {
    const bool known = option == kComPort || option == kBinary || option == kSga;
    // The greeting asked for and offered all the known ones, so agreement needs no answer.
    if (verb == kWill && !known)
        outcome.Answer += Three(kDont, option);
    if (verb == kDo && !known)
        outcome.Answer += Three(kWont, option);
}

void SimTelnet::Subnegotiation(Outcome& outcome) {
    // A block for another option, or one without a command byte, gets no answer.
    if (sub_.size() < 2 || uint8_t(sub_[0]) != kComPort)
        return;
    const uint8_t command = uint8_t(sub_[1]);
    QByteArray value = sub_.mid(2);
    switch (command) {
    case 1: { // SET-BAUDRATE: four bytes, most significant first; 0 asks for the present one
        uint32_t asked = 0;
        for (const char byte : value)
            asked = (asked << 8) | uint8_t(byte);
        // The log gets the rate asked for, the client the fixed one: 00 00 25 80 is logged as 9600
        // and answered with 0x12C0, 4800.
        outcome.Settings << QStringLiteral("baud rate %1").arg(asked);
        value = QByteArray::fromHex("000012C0");
        break;
    }
    case 2:
        outcome.Settings << QStringLiteral("data bits %1").arg(value.isEmpty() ? 0 : int(value[0]));
        value = QByteArray(1, 8);
        break;
    case 3:
        outcome.Settings << QStringLiteral("parity %1").arg(value.isEmpty() ? 0 : int(value[0]));
        value = QByteArray(1, 1);
        break;
    case 4:
        outcome.Settings << QStringLiteral("stop bits %1").arg(value.isEmpty() ? 0 : int(value[0]));
        value = QByteArray(1, 1);
        break;
    case 12:
        outcome.Purged = true;
        break;
    default:
        break;
    }
    // The server's reply code is the client's plus 100: command 1 is answered FF FA 2C 65 00 00 12
    // C0 FF F0. Commands without a case get their own value back.
    outcome.Answer +=
        Bytes({0xFF, kSb, kComPort, uint8_t(command + 100)}) + Escape(value) + Bytes({0xFF, kSe});
}

SimTelnet::Outcome SimTelnet::Take(const QByteArray& bytes) {
    Outcome outcome;
    for (const char c : bytes) {
        const uint8_t byte = uint8_t(c);
        if (state_ == 0) {
            if (c == kIac)
                state_ = 1;
            else
                outcome.Data += c;
        } else if (state_ == 1) {
            // Set back first, so that a command of two bytes is swallowed whole; only a verb or SB
            // moves on to another state.
            state_ = 0;
            if (c == kIac)
                outcome.Data += c;
            else if (byte >= kWill && byte <= kDont)
                verb_ = byte, state_ = 2;
            else if (byte == kSb)
                sub_.clear(), state_ = 3;
        } else if (state_ == 2) {
            Command(verb_, byte, outcome);
            state_ = 0;
        } else if (state_ == 3) {
            if (c == kIac)
                state_ = 4;
            else if (sub_.size() < 32)
                sub_ += c;
        } else {
            // A doubled 0xFF is one value byte and the block goes on.
            if (c == kIac) {
                sub_ += c;
                state_ = 3;
            } else {
                if (byte == kSe)
                    Subnegotiation(outcome);
                state_ = 0;
            }
        }
    }
    return outcome;
}
