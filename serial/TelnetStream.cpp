/*
 * Builds the Telnet sequences a client sends and takes apart what the server sends back. The
 * builders keep no state, and ComPortCommand escapes its value so that a 0xFF inside it cannot
 * pass for the end of the command. On the way in, Feed hands bytes one at a time to Step, a state
 * machine that sorts them into the Result and calls Negotiate for option requests. The reader
 * keeps its state between calls, so one connection's bytes must reach the same reader in order.
 */
#include "serial/TelnetStream.h"

namespace Telnet {

QByteArray EscapeData(const QByteArray& data) {
    QByteArray out;
    out.reserve(data.size() + data.count(char(kIac)));
    for (const char byte : data) {
        out.append(byte);
        if (uint8_t(byte) == kIac)
            out.append(byte);
    }
    return out;
}

QByteArray ComPortCommand(uint8_t command, const QByteArray& value) {
    QByteArray out;
    out.append(char(kIac)).append(char(kSb)).append(char(kComPortOption)).append(char(command));
    out.append(EscapeData(value));
    out.append(char(kIac)).append(char(kSe));
    return out;
}

QByteArray ClientOffers() {
    const uint8_t offers[] = {kIac, kWill, kComPortOption,  kIac, kWill, kBinary,
                              kIac, kDo,   kBinary,         kIac, kWill, kSuppressGoAhead,
                              kIac, kDo,   kSuppressGoAhead};
    return QByteArray(reinterpret_cast<const char*>(offers), int(sizeof offers));
}

QByteArray LineSettings(uint32_t baudRate) {
    QByteArray baud;
    // Most significant byte first: 4800 is 0x12C0, so the value is 00 00 12 C0.
    for (int shift = 24; shift >= 0; shift -= 8)
        baud.append(char((baudRate >> shift) & 0xFF));
    return ComPortCommand(kSetBaudRate, baud) + ComPortCommand(kSetDataSize, QByteArray(1, 8)) +
           ComPortCommand(kSetParity, QByteArray(1, char(kParityNone))) +
           ComPortCommand(kSetStopSize, QByteArray(1, char(kOneStopBit)));
}

QByteArray PurgeBuffers() {
    return ComPortCommand(kPurgeData, QByteArray(1, char(kPurgeBoth)));
}

} // namespace Telnet

using namespace Telnet;

void TelnetReader::Negotiate(uint8_t verb, uint8_t code, Result& result) {
    result.Options.append({verb, code});
    // What the client offered itself needs no answer; anything else the server asks of it, or
    // offers, is declined once, so that two parties never answer each other without end.
    const bool offered = code == kBinary || code == kSuppressGoAhead || code == kComPortOption;
    // The two tests differ on COM-PORT-OPTION: DO 44 accepts the client's own WILL and gets no
    // answer, but the client never sent DO 44, so WILL 44 is answered with DONT. WONT and DONT get
    // no reply.
    if (verb == kDo && !offered)
        result.Reply.append(char(kIac)).append(char(kWont)).append(char(code));
    else if (verb == kWill && !(code == kBinary || code == kSuppressGoAhead))
        result.Reply.append(char(kIac)).append(char(kDont)).append(char(code));
}

TelnetReader::Result TelnetReader::Feed(const QByteArray& bytes) {
    Result result;
    for (const char byte : bytes)
        Step(uint8_t(byte), result);
    return result;
}

void TelnetReader::Step(uint8_t byte, Result& result) {
    switch (state_) {
    case State::Data:
        if (byte == kIac)
            state_ = State::Iac;
        else
            result.Data.append(char(byte));
        break;
    case State::Iac:
        if (byte == kIac) {
            result.Data.append(char(byte));
            state_ = State::Data;
        } else if (byte >= kWill && byte <= kDont) {
            verb_ = byte;
            state_ = State::Verb;
        } else if (byte == kSb) {
            sub_.clear();
            state_ = State::Sub;
        } else {
            // NOP, GA, a lone SE and the other one-byte commands carry nothing for the line.
            state_ = State::Data;
        }
        break;
    case State::Verb:
        Negotiate(verb_, byte, result);
        state_ = State::Data;
        break;
    case State::Sub:
        if (byte == kIac)
            state_ = State::SubIac;
        else if (sub_.size() < kMaxSubnegotiation)
            sub_.append(char(byte));
        break;
    case State::SubIac:
        if (byte == kIac) {
            // Bytes past the limit are dropped but still scanned, so the closing IAC SE is found
            // and the data after it stays in step.
            if (sub_.size() < kMaxSubnegotiation)
                sub_.append(char(byte));
            state_ = State::Sub;
            break;
        }
        // The position counts Data of the current Feed only, because each call starts an empty
        // Result. Subnegotiations of other options are discarded.
        if (!sub_.isEmpty() && uint8_t(sub_[0]) == kComPortOption)
            result.ComPort.append({sub_.mid(1), result.Data.size()});
        sub_.clear();
        state_ = State::Data;
        // IAC SE ends it; any other command after the IAC ends it as well, and is taken.
        if (byte != kSe) {
            // This recurses once at most, since the state is now Iac: in FF FA 2C 01 FF FD 00 the
            // FD ends the subnegotiation and is then read as DO for option 0.
            state_ = State::Iac;
            Step(byte, result);
        }
        break;
    }
}
