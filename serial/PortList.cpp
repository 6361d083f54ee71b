/*
 * Gives each usable port a number and finds the device behind a number again. Number merges three
 * sources in order, the system's ports, the environment variable and the devices added by hand,
 * and lists a device once, where it first appears. NumberFor hands out the numbers and records
 * them in numbers_ and devices_, two maps that mirror each other and only grow, which is what
 * keeps a number fixed between listings. DeviceFor reads the second map when a port is opened.
 */
#include "serial/PortList.h"

#include "serial/NetworkAddress.h"

#include <limits>

#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QSet>

namespace {

constexpr char kPortsVariable[] = "TARVEX_PORTS";

#ifdef Q_OS_WIN
constexpr QChar kPortsSeparator = u';';
// Numbers of devices that are not COMn start above every COM number Windows hands out.
constexpr int16_t kFirstFreeNumber = 1000;
#else
constexpr QChar kPortsSeparator = u':';
constexpr int16_t kFirstFreeNumber = 1;
#endif

} // namespace

QString CutAtNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

int16_t PortRegistry::NumberInPortName(const QString& portName) {
    int value = 0;
    bool any = false;
    for (qsizetype i = 3; i < portName.size() && portName[i].isDigit(); ++i) {
        value = value * 10 + portName[i].digitValue();
        any = true;
        // Checked at each digit, so value cannot overflow however long the name is; "COM40000"
        // gives 0.
        if (value > std::numeric_limits<int16_t>::max())
            return 0;
    }
    return any ? int16_t(value) : int16_t(0);
}

QStringList PortRegistry::SplitPortsVariable(const QString& value) {
    // An address runs from its scheme over the host (an IPv6 one in brackets) and the ':' before
    // the port, up to the next separator.
    static const QRegularExpression address(
        QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://(\\[[^\\]]*\\]|[^:;\\[]*)(:[^:;]*)?"));
    QStringList entries;
    qsizetype at = 0;
    while (at < value.size()) {
        qsizetype end = at;
        const QRegularExpressionMatch match =
            address.match(value, at, QRegularExpression::NormalMatch,
                          QRegularExpression::AnchorAtOffsetMatchOption);
        if (match.hasMatch())
            end = match.capturedEnd();
        // Runs after a match too, so that text trailing an address stays in its entry up to the
        // next separator.
        while (end < value.size() && value[end] != u';' && value[end] != kPortsSeparator)
            ++end;
        // Two separators in a row leave end equal to at, and nothing is added.
        if (end > at)
            entries.append(value.mid(at, end - at));
        at = end + 1;
    }
    return entries;
}

int16_t PortRegistry::NumberFor(const QString& device, const QString& portName) {
    if (const auto known = numbers_.constFind(device); known != numbers_.constEnd())
        return *known;
    int16_t number = 0;
#ifdef Q_OS_WIN
    if (portName.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        number = NumberInPortName(portName);
#else
    Q_UNUSED(portName);
#endif
    // A COM number already held by another device is not shared; this device gets a free one
    // instead.
    if (number <= 0 || devices_.contains(number)) {
        // nextNumber_ starts at 0, which means no port, so it is raised to the first number that
        // may be given out.
        if (nextNumber_ < kFirstFreeNumber)
            nextNumber_ = kFirstFreeNumber;
        while (devices_.contains(nextNumber_) && nextNumber_ < std::numeric_limits<int16_t>::max())
            ++nextNumber_;
        if (devices_.contains(nextNumber_))
            return 0; // every number is taken; the device stays unreachable
        number = nextNumber_++;
    }
    numbers_.insert(device, number);
    devices_.insert(number, device);
    return number;
}

QList<SystemPort> QuerySystemPorts() {
    QList<SystemPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({CutAtNul(info.portName()), CutAtNul(info.systemLocation()),
                      info.description().trimmed()});
    return ports;
}

QList<PortEntry> PortRegistry::Number(const QList<SystemPort>& system) {
    QList<PortEntry> entries;
    QSet<QString> listed;
    for (const SystemPort& port : system) {
        // A port without a device could not be opened, and skipping it also means that no entry
        // has an empty Device.
        if (port.Device.isEmpty() || listed.contains(port.Device))
            continue;
        const int16_t number = NumberFor(port.Device, port.Name);
        if (number <= 0)
            continue;
        listed.insert(port.Device);
        entries.append({port.Name, number, port.Device, port.Description});
    }
    for (const QString& path : SplitPortsVariable(qEnvironmentVariable(kPortsVariable)) + added_) {
        const QString device = CutAtNul(path);
        if (device.isEmpty() || listed.contains(device))
            continue;
        const int16_t number = NumberFor(device, device);
        if (number <= 0)
            continue;
        listed.insert(device);
        // A network address is present until a failed connection is noted, a path when it exists
        // now. Either way the entry stays in the list.
        const bool present = NetworkAddress::LooksLikeAddress(device)
                                 ? reachable_.value(device, true)
                                 : QFileInfo::exists(device);
        entries.append({device, number, device, QString(), present});
    }
    return entries;
}

int16_t PortRegistry::AddDevice(const QString& device) {
    const QString path = CutAtNul(device);
    // Listing first gives the system's ports and the variable's devices their numbers before the
    // new one takes the next free number.
    for (const PortEntry& entry : ListSerialPorts()) {
        if (entry.Device == path)
            return entry.Number;
    }
    if (path.isEmpty())
        return 0;
    const int16_t number = NumberFor(path, path);
    // Without a number the device could not be opened, so it is not kept.
    if (number > 0)
        added_.append(path);
    return number;
}

bool PortRegistry::RemoveDevice(const QString& device) {
    return added_.removeAll(CutAtNul(device)) > 0;
}

QString PortRegistry::DeviceFor(int16_t n) const {
    if (n <= 0)
        return {};
    // Comes before the COM name below, because on Windows a number from 1000 up may have been
    // given to a device that is no COM port.
    if (const auto known = devices_.constFind(n); known != devices_.constEnd())
        return *known;
#ifdef Q_OS_WIN
    // Any COM port opens by its number, listed or not.
    return QStringLiteral("\\\\.\\COM%1").arg(n);
#else
    return {};
#endif
}
