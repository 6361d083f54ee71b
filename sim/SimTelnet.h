#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QStringList>

// The server's side of an RFC 2217 connection, written apart from the program's client so that
// the two do not agree by sharing code: it takes the client's bytes apart into the request
// bytes, the answers that the server owes, and what the client set. The line itself is always
// 4800 8N1 here: a client that asks for more is answered with what the bus does.
class SimTelnet {
public:
    struct Outcome {
        QByteArray Data;      // the request bytes, 0xFF undoubled
        QByteArray Answer;    // what goes back to the client at once
        QStringList Settings; // one text per setting the client made, for the log
        bool Purged = false;  // the client purged the server's buffers
    };

    // What the server says as the connection opens: it asks for COM-PORT-OPTION and offers a
    // binary line.
    static QByteArray Greeting();
    // Answer bytes as they go to the client: 0xFF doubled.
    static QByteArray Escape(const QByteArray& bytes);

    Outcome Take(const QByteArray& bytes);

private:
    void Command(uint8_t verb, uint8_t option, Outcome& outcome);
    void Subnegotiation(Outcome& outcome);

    int state_ = 0; // 0 data, 1 after IAC, 2 after a verb, 3 in SB, 4 after IAC in SB
    uint8_t verb_ = 0;
    QByteArray sub_;
};
