#pragma once

#include <cstdint>

#include <QByteArray>

// A way in which the bus misbehaves, on purpose, for a module or a range of requests.
enum class FaultKind {
    NoAnswer,    // the module stays silent
    Late,        // the answer starts Value ms later than it would
    Split,       // the answer comes in two parts, Value ms apart (cut after SplitAt bytes)
    Noise,       // Bytes (default 00 13) arrive before the frame
    BadChecksum, // the last byte of the frame is off by one
    WrongCode,   // the code byte is the request's own code (checksum kept right)
    WrongBlock,  // the block byte is Value, or block + 0x20 by default (checksum kept right)
    ExtraBytes,  // Bytes (default 00 00 00) follow the frame
    Echo,        // the request comes back before the answer, as on an echoing adapter
    OtherCard,   // the answer carries card number Value, or the module's + 1 (checksum kept right)
};

struct BusFault {
    FaultKind Kind = FaultKind::NoAnswer;
    int Card = -1;        // the module it hits; -1 for every module
    int FirstRequest = 1; // the first request (counted from 1 on the bus) that it hits
    int Times = -1;       // how many requests from FirstRequest on; -1 for all of them
    int Value = -1;   // ms for Late and Split, the block for WrongBlock, the card for OtherCard;
                      // -1 for default
    int SplitAt = -1; // bytes in the first part of Split; -1 for half the answer
    QByteArray Bytes; // the bytes for Noise and ExtraBytes; empty for the default

    // Whether it hits request number `request` answered by module `card`.
    bool Hits(int request, int card) const {
        if (Card >= 0 && Card != card)
            return false;
        if (request < FirstRequest)
            return false;
        return Times < 0 || request < FirstRequest + Times;
    }
};
