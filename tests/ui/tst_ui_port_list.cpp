#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QtTest>

#include "protocol/PortWatch.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/pages/PortComboBox.h"

// The port list follows the machine: ports that come and go while the window is open, the
// port chosen staying chosen, nothing listed while a command runs, and the list brought up to
// date when it drops down. The ports come from the test's lister, as the core takes one.
class PortListTest : public QObject {
    Q_OBJECT
private slots:
    void portsComeAndGoWithinAPoll();
    void choiceStaysWhereTheListChanges();
    void chosenPortThatGoesStaysChosen();
    void nothingIsListedWhileACommandRuns();
    void openingTheListRefreshesIt();
    void descriptionBesideTheName();
    void firstPortOfAMachineWithoutPorts();
    void namedDeviceThatIsNotThereIsGreyed_data();
    void namedDeviceThatIsNotThereIsGreyed();
};

namespace {

QStringList Names(const QComboBox* box) {
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names.append(PortComboBox::NameAt(box, i));
    return names;
}

bool EntryEnabled(const QComboBox* box, int index) {
    const auto* model = qobject_cast<const QStandardItemModel*>(box->model());
    return model && model->item(index)->isEnabled();
}

PortEntry Port(int16_t number, const QString& name, const QString& description = {}) {
    return {name, number, name, description};
}

// The window over the real port registry, on a machine whose system lists no port: the list is
// what TARVEX_PORTS names.
struct NamedPortsRig {
    FakeSerialLink link;
    PortRegistry registry;
    QTemporaryDir folder;
    Core core{link, [] { return QList<SystemPort>{}; },
              [this](const QList<SystemPort>& system) { return registry.Number(system); },
              ExchangeTiming::Fast()};
    MainWindow window{core};

    explicit NamedPortsRig(int lcid) {
        window.SetLcidSource([lcid] { return lcid; });
        window.Config().SetDefaultPath(folder.filePath(QStringLiteral("TestConfig.cfg")));
    }
};

} // namespace

void PortListTest::portsComeAndGoWithinAPoll() {
    WindowRig rig(kEnglish);
    rig.ports = {Port(1, QStringLiteral("ttyT1"))};
    rig.window.Load();
    auto* box = rig.Find<QComboBox>("cmbComPort");
    QCOMPARE(rig.window.PortWatcher().Active(), true);
    QCOMPARE(Names(box), QStringList{QStringLiteral("ttyT1")});

    // The watch's own interval: a port plugged in shows up within a poll (2 s).
    rig.ports.append(Port(2, QStringLiteral("ttyT2")));
    QTRY_COMPARE_WITH_TIMEOUT(Names(box), QStringList({"ttyT1", "ttyT2"}), 10000);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(rig.table.Current().ComPort, 1);
    QVERIFY(!rig.window.statusBar()->currentMessage().isEmpty());

    rig.ports.removeLast();
    QTRY_COMPARE_WITH_TIMEOUT(Names(box), QStringList{QStringLiteral("ttyT1")}, 10000);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(rig.table.Current().ComPort, 1);
}

void PortListTest::choiceStaysWhereTheListChanges() {
    WindowRig rig(kEnglish);
    rig.ports = {Port(1, QStringLiteral("ttyT1")), Port(2, QStringLiteral("ttyT2"))};
    rig.window.Load();
    rig.window.PortWatcher().SetInterval(50);
    auto* box = rig.Find<QComboBox>("cmbComPort");
    box->setCurrentIndex(1); // the person chooses the second port
    QCOMPARE(rig.table.Current().ComPort, 2);

    // A port listed before it moves the chosen one down the list; it stays chosen.
    rig.ports.prepend(Port(3, QStringLiteral("ttyT0")));
    QTRY_COMPARE_WITH_TIMEOUT(Names(box), QStringList({"ttyT0", "ttyT1", "ttyT2"}), 10000);
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(box->currentText(), QStringLiteral("ttyT2"));
    QCOMPARE(rig.table.Current().ComPort, 2);

    // Another port going leaves it chosen too.
    rig.ports.removeAt(1);
    QTRY_COMPARE_WITH_TIMEOUT(Names(box), QStringList({"ttyT0", "ttyT2"}), 10000);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(rig.table.Current().ComPort, 2);
}

void PortListTest::chosenPortThatGoesStaysChosen() {
    WindowRig rig(kEnglish);
    rig.ports = {Port(1, QStringLiteral("ttyT1")), Port(2, QStringLiteral("ttyT2"))};
    rig.window.Load();
    rig.window.PortWatcher().SetInterval(50);
    auto* box = rig.Find<QComboBox>("cmbComPort");
    box->setCurrentIndex(1);
    QCOMPARE(rig.table.Current().ComPort, 2);

    // Pulled out: no command goes to another port unasked. The entry stays, marked and greyed,
    // and the status bar says what happened.
    rig.ports.removeLast();
    QTRY_COMPARE_WITH_TIMEOUT(Names(box), QStringList({"ttyT1", "ttyT2 (not connected)"}), 10000);
    QCOMPARE(box->currentIndex(), 1);
    QVERIFY(!EntryEnabled(box, 1));
    QCOMPARE(box->currentText(), QStringLiteral("ttyT2 (not connected)"));
    QCOMPARE(rig.table.Current().ComPort, 2);
    QCOMPARE(rig.window.statusBar()->currentMessage(),
             QStringLiteral("ttyT2 has gone; it is chosen again when it comes back."));
    // It stays so, poll after poll.
    const int listings = rig.portListings;
    QTRY_VERIFY_WITH_TIMEOUT(rig.portListings > listings + 2, 10000);
    QCOMPARE(Names(box), QStringList({"ttyT1", "ttyT2 (not connected)"}));

    // Plugged in again (the same device keeps its number): chosen as before, unmarked.
    rig.ports.append(Port(2, QStringLiteral("ttyT2")));
    QTRY_COMPARE_WITH_TIMEOUT(Names(box), QStringList({"ttyT1", "ttyT2"}), 10000);
    QCOMPARE(box->currentIndex(), 1);
    QVERIFY(EntryEnabled(box, 1));
    QCOMPARE(box->currentText(), QStringLiteral("ttyT2"));
    QCOMPARE(rig.table.Current().ComPort, 2);

    // A search rebuilds the list from what the system has, and chooses its first port.
    rig.ports.removeLast();
    QTRY_COMPARE_WITH_TIMEOUT(Names(box), QStringList({"ttyT1", "ttyT2 (not connected)"}), 10000);
    rig.Find<QPushButton>("cmdSearch")->click();
    QCOMPARE(Names(box), QStringList{QStringLiteral("ttyT1")});
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
}

void PortListTest::nothingIsListedWhileACommandRuns() {
    // The protocol's own time-out: the exchange to a silent bus stays in flight for a second.
    WindowRig rig(kEnglish, ExchangeTiming{});
    rig.ports = {Port(1, QStringLiteral("ttyT1"))};
    rig.bus.BusOnPort(1);
    rig.link.AddPort(1);
    rig.window.Load();
    rig.window.PortWatcher().SetInterval(20);
    auto* box = rig.Find<QComboBox>("cmbComPort");
    rig.ports.append(Port(2, QStringLiteral("ttyT2")));

    rig.Find<QPushButton>("cmdModuleInfoReceive")->click();
    QVERIFY(rig.engine.Busy());
    const int listings = rig.portListings;
    // Opening the list while busy shows it as it is.
    box->showPopup();
    box->hidePopup();
    QTest::qWait(300); // many ticks of the watch
    QCOMPARE(rig.portListingsWhileBusy, 0);
    // A machine slow enough to end the exchange meanwhile may have listed after its end.
    if (rig.engine.Busy()) {
        QCOMPARE(rig.portListings, listings);
        QCOMPARE(Names(box), QStringList{QStringLiteral("ttyT1")});
    }

    // The time-out ends it ("No respond." is answered); the next tick lists again.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(Names(box), QStringList({"ttyT1", "ttyT2"}), 10000);
    QVERIFY(rig.portListings > listings);
    QCOMPARE(rig.portListingsWhileBusy, 0);
    QCOMPARE(rig.answerer.Texts(), QStringList{QStringLiteral("No respond.")});
}

void PortListTest::openingTheListRefreshesIt() {
    WindowRig rig(kEnglish);
    rig.ports = {Port(1, QStringLiteral("ttyT1"))};
    rig.window.Load();
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.window.PortWatcher().Stop();
    auto* box = rig.Find<QComboBox>("cmbComPort");
    rig.ports.append(Port(2, QStringLiteral("ttyT2")));
    QCOMPARE(Names(box), QStringList{QStringLiteral("ttyT1")});
    box->showPopup();
    QCOMPARE(Names(box), QStringList({"ttyT1", "ttyT2"}));
    QVERIFY(box->view()->isVisible());
    // While it is down, the list is not changed under the person choosing.
    rig.ports.removeLast();
    QVERIFY(rig.window.PortWatcher().Refresh());
    QCOMPARE(Names(box), QStringList({"ttyT1", "ttyT2"}));
    box->hidePopup();
    QVERIFY(rig.window.PortWatcher().Refresh());
    QCOMPARE(Names(box), QStringList{QStringLiteral("ttyT1")});
    QCOMPARE(rig.table.Current().ComPort, 1);
}

void PortListTest::descriptionBesideTheName() {
    WindowRig rig(kEnglish);
    rig.ports = {Port(1, QStringLiteral("ttyUSB0"), QStringLiteral("FT232R USB UART")),
                 Port(2, QStringLiteral("ttyS0"))};
    rig.window.Load();
    auto* box = rig.Find<QComboBox>("cmbComPort");
    // The entry shows the description; the closed box and the commands use the name.
    QCOMPARE(box->itemText(0), QStringLiteral("ttyUSB0  (FT232R USB UART)"));
    QCOMPARE(box->itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("FT232R USB UART"));
    QCOMPARE(box->itemText(1), QStringLiteral("ttyS0"));
    QCOMPARE(box->itemData(1).toInt(), 2);
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("ttyUSB0"));
    box->setCurrentIndex(1);
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("ttyS0"));
    box->setCurrentIndex(0);
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("ttyUSB0"));
    QCOMPARE(rig.table.Current().ComPort, 1);
    // A description that comes later (the system found out more) is shown on the next look.
    rig.ports[1].Description = QStringLiteral("16550A");
    QVERIFY(rig.window.PortWatcher().Refresh());
    QCOMPARE(box->itemText(1), QStringLiteral("ttyS0  (16550A)"));
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("ttyUSB0"));
}

void PortListTest::firstPortOfAMachineWithoutPorts() {
    WindowRig rig(kEnglish);
    rig.window.Load(); // "No COM port in the computer." is answered
    QCOMPARE(rig.answerer.Texts(), QStringList{QStringLiteral("No COM port in the computer.")});
    auto* box = rig.Find<QComboBox>("cmbComPort");
    QCOMPARE(box->count(), 0);
    rig.table.Current().ComPort = 0;
    // The adapter plugged in is chosen, as the start-up would have chosen it.
    rig.ports = {Port(6, QStringLiteral("ttyUSB0")), Port(7, QStringLiteral("ttyUSB1"))};
    QVERIFY(rig.window.PortWatcher().Refresh());
    QCOMPARE(Names(box), QStringList({"ttyUSB0", "ttyUSB1"}));
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->currentText(), QStringLiteral("ttyUSB0"));
    QCOMPARE(rig.table.Current().ComPort, 6);
}

void PortListTest::namedDeviceThatIsNotThereIsGreyed_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("note");
    QTest::newRow("English") << kEnglish << " (not connected)";
    QTest::newRow("Chinese") << kSimplified << "（未连接）";
}

void PortListTest::namedDeviceThatIsNotThereIsGreyed() {
    QFETCH(int, lcid);
    QFETCH(QString, note);
    QTemporaryDir devices;
    const QString present = devices.filePath(QStringLiteral("ttyPresent"));
    const QString absent = devices.filePath(QStringLiteral("ttyUnplugged"));
    {
        QFile file(present);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    qputenv("TARVEX_PORTS", (absent + QLatin1Char(':') + present).toLocal8Bit());
    const auto unset = qScopeGuard([] { qunsetenv("TARVEX_PORTS"); });
    NamedPortsRig rig(lcid);
    rig.window.Load();
    rig.window.PortWatcher().SetInterval(50);
    auto* box = rig.window.findChild<QComboBox*>(QStringLiteral("cmbComPort"));
    auto* state = rig.window.findChild<QLabel*>(QStringLiteral("lblPortState"));
    QVERIFY(state);
    QCOMPARE(Names(box), QStringList({absent + note, present}));
    QVERIFY(!EntryEnabled(box, 0));
    QVERIFY(EntryEnabled(box, 1));
    // The first entry is chosen at the start, as ever; the status bar says it is not there.
    QCOMPARE(box->currentText(), absent + note);
    QCOMPARE(state->text(), absent + note);

    // The adapter is plugged in: the next look of the watch brings it back, under its number.
    const QVariant number = box->itemData(0);
    {
        QFile file(absent);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QTRY_COMPARE_WITH_TIMEOUT(Names(box), QStringList({absent, present}), 10000);
    QVERIFY(EntryEnabled(box, 0));
    QCOMPARE(box->itemData(0), number);
    QCOMPARE(box->currentText(), absent);
    QCOMPARE(state->text(), absent);

    // And unplugged again.
    QVERIFY(QFile::remove(absent));
    QTRY_COMPARE_WITH_TIMEOUT(Names(box), QStringList({absent + note, present}), 10000);
    QVERIFY(!EntryEnabled(box, 0));
    QCOMPARE(state->text(), absent + note);
}

QTEST_MAIN(PortListTest)
#include "tst_ui_port_list.moc"
