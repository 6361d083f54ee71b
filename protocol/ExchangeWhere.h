#pragma once

#include <cstdint>

#include "model/UiLanguage.h"
#include <QString>

// Where a failed exchange went, for the detail of its message: the port, the card and what was
// asked of it, one line each, in the given language. `framed` false: no request
// was built, so only the port and the card that it was meant for are named.
struct ExchangeTarget {
    QString PortName;
    int Card = 0;
    bool Framed = false;
    uint8_t Code = 0;
    uint8_t Block = 0;
};

QString ExchangeWhere(const ExchangeTarget& target, UiLanguage language);
