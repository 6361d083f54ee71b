#pragma once

#include <QByteArray>
#include <QString>

#include "serial/PortList.h"

// Skips a test that needs a pseudo-terminal where the system has none.
#ifdef Q_OS_UNIX
#define NEED_PTY()
#else
#define NEED_PTY() QSKIP("needs a pseudo-terminal")
#endif

// The port number that `registry` gives a device (a pseudo-terminal's slave), listed as a
// TARVEX_PORTS entry; 0 when it lists none.
inline int16_t NumberOf(PortRegistry& registry, const QString& device) {
    qputenv("TARVEX_PORTS", device.toLocal8Bit());
    for (const PortEntry& entry : registry.ListSerialPorts())
        if (entry.Device == device)
            return entry.Number;
    return 0;
}

// Bytes 1, 2, 3 ... `count`, so that a lost or doubled byte shows.
inline QByteArray Counting(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(i + 1));
    return bytes;
}
