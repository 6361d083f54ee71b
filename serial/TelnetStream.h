#pragma once

#include <cstdint>

#include <QByteArray>
#include <QList>

// The Telnet layer of an RFC 2217 port, on the client's side: what goes out around the module's
// bytes, and what comes back split into those bytes and the server's commands. Values only: no
// socket, so that any bytes a server sends can be fed through it in a test.
namespace Telnet {
constexpr uint8_t kIac = 255;
constexpr uint8_t kDont = 254;
constexpr uint8_t kDo = 253;
constexpr uint8_t kWont = 252;
constexpr uint8_t kWill = 251;
constexpr uint8_t kSb = 250;
constexpr uint8_t kSe = 240;

constexpr uint8_t kBinary = 0;
constexpr uint8_t kSuppressGoAhead = 3;
constexpr uint8_t kComPortOption = 44;

// COM-PORT-OPTION commands of a client; the server answers each with its code + 100.
constexpr uint8_t kSetBaudRate = 1;
constexpr uint8_t kSetDataSize = 2;
constexpr uint8_t kSetParity = 3;
constexpr uint8_t kSetStopSize = 4;
constexpr uint8_t kPurgeData = 12;
constexpr uint8_t kServerOffset = 100;

constexpr uint8_t kParityNone = 1;
constexpr uint8_t kOneStopBit = 1;
constexpr uint8_t kPurgeBoth = 3;

// The module's bytes as they go on a Telnet connection: every 0xFF doubled.
QByteArray EscapeData(const QByteArray& data);
// IAC SB COM-PORT-OPTION command value IAC SE, the value escaped.
QByteArray ComPortCommand(uint8_t command, const QByteArray& value);
// What the client says first: it will speak COM-PORT-OPTION, and both directions are binary
// (a server in the default text mode may change a CR NUL of the module's bytes).
QByteArray ClientOffers();
// 4800 baud, 8 data bits, no parity, one stop bit, then the purge of both of the server's
// buffers, whose answer marks where the bytes of this opening start.
QByteArray LineSettings(uint32_t baudRate);
QByteArray PurgeBuffers();
} // namespace Telnet

// Splits what an RFC 2217 server sends into the module's bytes and the server's commands. A
// command may be cut anywhere between two deliveries; the reader carries its state over.
class TelnetReader {
public:
    struct Option {
        uint8_t Verb = 0; // kWill, kWont, kDo or kDont
        uint8_t Code = 0;
        bool operator==(const Option& other) const {
            return Verb == other.Verb && Code == other.Code;
        }
    };
    struct Result {
        QByteArray Data;  // the module's bytes, unescaped
        QByteArray Reply; // what the client must answer to the server's requests
        QList<Option> Options;
        // The COM-PORT-OPTION subnegotiations: their command byte, then the value; and how many
        // bytes of Data had come before each, which says where a purge's answer cut the data.
        struct ComPortReply {
            QByteArray Command;
            qsizetype DataBefore = 0;
        };
        QList<ComPortReply> ComPort;
    };

    // A subnegotiation longer than this is a server's fault: it is cut, never grown without end.
    static constexpr int kMaxSubnegotiation = 64;

    Result Feed(const QByteArray& bytes);
    // Forgets a command cut by a closed connection.
    void Reset() { state_ = State::Data; }

private:
    enum class State { Data, Iac, Verb, Sub, SubIac };
    void Step(uint8_t byte, Result& result);
    void Negotiate(uint8_t verb, uint8_t code, Result& result);

    State state_ = State::Data;
    uint8_t verb_ = 0;
    QByteArray sub_;
};
