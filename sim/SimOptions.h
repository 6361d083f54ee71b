#pragma once

#include <cstdint>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "sim/BusFault.h"

// What tarvex-sim is told to serve: one or more buses, each on its own pseudo-terminal.
struct ModuleSpec {
    uint8_t Card = 0;
    uint8_t Type = 0;
};

struct BusOptions {
    QList<ModuleSpec> Modules;
    QList<BusFault> Faults;
    int VanishAfter = 0; // 0: never
    bool Instant = false;
    int TurnaroundMs = 5;
    QString Link; // a symbolic link to the pseudo-terminal; empty for none
    // The bus served on 127.0.0.1 as well, raw and by RFC 2217; -1 for none, 0 for a free port.
    int TcpPort = -1;
    int Rfc2217Port = -1;
};

struct SimOptions {
    QList<BusOptions> Buses;
    QString LogFile; // empty: standard error
    bool Help = false;
};

// Parses the arguments after the program name. On a bad argument returns nothing and sets
// error to a one-line description.
std::optional<SimOptions> ParseSimOptions(const QStringList& arguments, QString& error);

// The --help text.
QString SimUsage();
