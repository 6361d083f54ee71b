#pragma once

#include <cstdint>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One entry of the port list: the name the user sees, the number the rest of the program
// stores (ComPort) and that OpenPort understands, and the device it opens.
struct PortEntry {
    QString Name;
    int16_t Number = 0;
    QString Device;
    // What the system says the port is ("USB Serial Port", an adapter's product); may be empty.
    QString Description{};
    // False for a device of TARVEX_PORTS or one added whose path is not there now (an adapter
    // unplugged): it stays listed, under its number, so that it comes back as it was.
    bool Present{true};
};

// The text up to, and without, its first NUL character; the whole text when it has none.
QString CutAtNul(const QString& text);

// A serial port as the system reports it, before it has a number.
struct SystemPort {
    QString Name;
    QString Device;
    QString Description{};
};

// The system's serial ports, in the order it reports them. The slow half of a listing (tens of
// milliseconds on Linux): it touches nothing but the system, so it may run on any thread.
QList<SystemPort> QuerySystemPorts();

// The serial ports of the system followed by the devices named in TARVEX_PORTS (':' separated,
// ';' on Windows), each with a port number above 0. A device keeps its number for the whole run,
// however often the list is rebuilt. On Windows the number of COMn is n. Created once by the
// program and handed to whoever needs to list or open ports.
class PortRegistry {
public:
    // Rebuilds the list: the system's ports in the order it reports them, then TARVEX_PORTS.
    QList<PortEntry> ListSerialPorts() { return Number(QuerySystemPorts()); }
    // The list from the ports that the system reported, each given its number, followed by the
    // devices of TARVEX_PORTS and those added. On the registry's own thread.
    QList<PortEntry> Number(const QList<SystemPort>& system);
    // A device that the user names by its path (a pseudo-terminal, an adapter the system does not
    // report): from now on the list holds it, after the devices of TARVEX_PORTS. Returns its
    // number, that of its entry when the list already holds it; 0 when no number is free.
    int16_t AddDevice(const QString& device);
    // The device that port number n opens; empty when none.
    QString DeviceFor(int16_t n) const;
    // Takes a device out of those added (a network port the user removes); false when it was
    // not added. It keeps its number, so that records that hold it still name it.
    bool RemoveDevice(const QString& device);
    // What the link last found of a network port: reached, or refused, silent or dropped. A
    // network port counts as there until a connection to it fails, as there is no asking a
    // server without connecting.
    void NoteReachable(const QString& device, bool reachable) { reachable_[device] = reachable; }

    // The number that a Windows port name carries: its leading digits after the first three
    // characters ("COM12" gives 12); 0 when there are none or they do not fit.
    static int16_t NumberInPortName(const QString& portName);
    // The entries of a TARVEX_PORTS value, empty parts left out: device paths separated by ':'
    // (not on Windows) or ';', and network addresses, known by their scheme (tcp://HOST:PORT),
    // whose own ':' separates nothing.
    static QStringList SplitPortsVariable(const QString& value);

private:
    int16_t NumberFor(const QString& device, const QString& portName);

    QStringList added_;               // by AddDevice, in order
    QHash<QString, int16_t> numbers_; // device -> number
    QHash<int16_t, QString> devices_; // number -> device
    QHash<QString, bool> reachable_;  // network address -> whether its last connection held
    int16_t nextNumber_ = 0;
};
