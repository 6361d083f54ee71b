/*
 * Checks the port registry and its helpers: cutting names at a NUL, reading the number in a port
 * name, splitting TARVEX_PORTS and numbering devices. The registry cases set the variable, list
 * the ports and then pick out the entries under kRoot, so that real ports of the machine don't
 * disturb them. The variable belongs to the whole process, so cleanup has to remove it between
 * cases. Cases that follow a number through changes keep one PortRegistry throughout.
 */
#include "PortListTest.h"

#include <QTest>

#include "serial/PortList.h"

namespace {

// Keeps the order of the full list, which the checks by index rely on.
QList<PortEntry> EntriesUnder(const QList<PortEntry>& all, const QString& prefix) {
    QList<PortEntry> mine;
    for (const PortEntry& entry : all)
        if (entry.Device.startsWith(prefix))
            mine.append(entry);
    return mine;
}

#ifdef Q_OS_WIN
const QString kSep = QStringLiteral(";");
const QString kRoot = QStringLiteral("\\\\.\\TARVEXTEST");
#else
// The devices under this prefix are never created: the registry lists what the variable names
// whether or not it exists.
const QString kSep = QStringLiteral(":");
const QString kRoot = QStringLiteral("/tmp/tarvex-test-port-");
#endif

} // namespace

// Qt Test calls this after every test function, failed ones included.
void PortListTest::cleanup() {
    qunsetenv("TARVEX_PORTS");
}

void PortListTest::cutAtNul_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cut");
    QTest::newRow("no nul") << QStringLiteral("COM3") << QStringLiteral("COM3");
    // The explicit length keeps the NUL in the string: 5 characters, the NUL and 7 more make 13.
    QTest::newRow("nul inside") << QString::fromUtf16(u"COM12\0garbage", 13)
                                << QStringLiteral("COM12");
    QTest::newRow("nul first") << QString::fromUtf16(u"\0COM1", 5) << QString();
    QTest::newRow("empty") << QString() << QString();
}

void PortListTest::cutAtNul() {
    QFETCH(QString, text);
    QFETCH(QString, cut);
    QCOMPARE(CutAtNul(text), cut);
}

void PortListTest::numberInPortName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("COM1") << "COM1" << 1;
    QTest::newRow("COM12") << "COM12" << 12;
    // Reading stops at the first character that is not a digit, so this gives 3 and not 37.
    QTest::newRow("leading digits only") << "COM3x7" << 3;
    QTest::newRow("no digits") << "COMX" << 0;
    QTest::newRow("too short") << "CO" << 0;
    // Port numbers are int16_t, which ends at 32767. 99999 does not fit and gives 0, the same as
    // no number at all.
    QTest::newRow("too large") << "COM99999" << 0;
}

void PortListTest::numberInPortName() {
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(int(PortRegistry::NumberInPortName(name)), number);
}

void PortListTest::splitPortsVariable_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("one") << "A" << QStringList{"A"};
    // Separators at the start, in the middle and at the end each leave an empty part.
    QTest::newRow("two, empty parts dropped")
        << (kSep + "A" + kSep + kSep + "B" + kSep) << QStringList{"A", "B"};
}

void PortListTest::splitPortsVariable() {
    QFETCH(QString, value);
    QFETCH(QStringList, paths);
    QCOMPARE(PortRegistry::SplitPortsVariable(value), paths);
}

void PortListTest::extraPortsFollowInOrder() {
    const QString a = kRoot + "a", b = kRoot + "b";
    // b is put before a, so an alphabetical list would fail the checks below.
    qputenv("TARVEX_PORTS", (b + kSep + a).toLocal8Bit());
    PortRegistry registry;
    const QList<PortEntry> all = registry.ListSerialPorts();
    // Ports of the machine may come first, so the two are looked up from the end.
    QVERIFY(all.size() >= 2);
    QCOMPARE(all[all.size() - 2].Device, b); // after every port of the system
    QCOMPARE(all.last().Device, a);
    const QList<PortEntry> mine = EntriesUnder(all, kRoot);
    QCOMPARE(mine.size(), 2);
    for (const PortEntry& entry : mine) {
        QCOMPARE(entry.Name, entry.Device);
        QVERIFY(entry.Number > 0);
        // The number must lead back to the same device, since opening a port starts from its
        // number.
        QCOMPARE(registry.DeviceFor(entry.Number), entry.Device);
    }
    QVERIFY(mine[0].Number != mine[1].Number);
}

void PortListTest::numbersStayWithTheirDevice() {
    const QString a = kRoot + "a", b = kRoot + "b", c = kRoot + "c";
    PortRegistry registry;
    qputenv("TARVEX_PORTS", (a + kSep + b).toLocal8Bit());
    const QList<PortEntry> first = EntriesUnder(registry.ListSerialPorts(), kRoot);
    QCOMPARE(first.size(), 2);

    // Rebuilt with another order, a device gone and a new one: the survivors keep their number.
    qputenv("TARVEX_PORTS", (c + kSep + b).toLocal8Bit());
    const QList<PortEntry> second = EntriesUnder(registry.ListSerialPorts(), kRoot);
    QCOMPARE(second.size(), 2);
    QCOMPARE(second[0].Device, c);
    QCOMPARE(second[1].Device, b);
    QCOMPARE(second[1].Number, first[1].Number);
    // c must not take over the number a has left free, or an old number would come to mean another
    // device.
    QVERIFY(second[0].Number != first[0].Number);
    QVERIFY(second[0].Number != first[1].Number);

    qputenv("TARVEX_PORTS", (a + kSep + a).toLocal8Bit());
    const QList<PortEntry> third = EntriesUnder(registry.ListSerialPorts(), kRoot);
    QCOMPARE(third.size(), 1); // a device is listed once
    // a was missing from the second list and still gets its first number back, so the registry
    // remembers devices that are no longer listed.
    QCOMPARE(third[0].Number, first[0].Number);
}

void PortListTest::unknownNumberHasNoDevice() {
    PortRegistry registry;
    QVERIFY(registry.DeviceFor(0).isEmpty());
    QVERIFY(registry.DeviceFor(-3).isEmpty());
#ifdef Q_OS_WIN
    // On Windows a COM number leads to its device path even if it was never listed.
    QCOMPARE(registry.DeviceFor(10), QStringLiteral("\\\\.\\COM10"));
#else
    QVERIFY(registry.DeviceFor(30000).isEmpty());
#endif
}

void PortListTest::addedDevicesFollowTheVariable() {
    const QString a = kRoot + "a", b = kRoot + "b", c = kRoot + "c";
    PortRegistry registry;
    qputenv("TARVEX_PORTS", a.toLocal8Bit());
    // Works before the first listing: the number is given at once and the later list has to agree
    // with it.
    const int16_t added = registry.AddDevice(c);
    QVERIFY(added > 0);
    QCOMPARE(registry.DeviceFor(added), c);
    // A device the list already holds keeps its entry and number.
    const QList<PortEntry> listed = EntriesUnder(registry.ListSerialPorts(), kRoot);
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed[0].Device, a);
    QCOMPARE(listed[1].Device, c);
    QCOMPARE(listed[1].Number, added);
    // a came from the variable, so adding it returns the number it already has and makes no second
    // entry.
    QCOMPARE(registry.AddDevice(a), listed[0].Number);
    QCOMPARE(registry.AddDevice(c), added);
    // It stays after the variable changes, listed once even when the variable names it too.
    qputenv("TARVEX_PORTS", (b + kSep + c).toLocal8Bit());
    const QList<PortEntry> later = EntriesUnder(registry.ListSerialPorts(), kRoot);
    QCOMPARE(later.size(), 2);
    QCOMPARE(later[0].Device, b);
    QCOMPARE(later[1].Device, c);
    QCOMPARE(later[1].Number, added);
    // An empty name gets 0, which is no port's number.
    QCOMPARE(registry.AddDevice(QString()), int16_t(0));
}
