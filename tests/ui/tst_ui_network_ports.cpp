#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include "protocol/Core.h"
#include "serial/SavedNetworkPorts.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/window/ConfigFileCommands.h"
#include "ui/window/MainWindow.h"

// File > Add network port... and Remove network port: the address joins the port list, is
// chosen, and is there again in the next run until it is removed.
class NetworkPortsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void addedPortIsChosenAndRemembered();
    void malformedAddressIsRefusedWithItsReason();
    void addressOfTarvexPortsIsListedByItsName();
    void unreachableServerIsMarkedNotConnected();
};

namespace {

// A window on the registry's own list (TARVEX_PORTS and the added ports, none of the system's)
// and the real links.
struct Run {
    QTemporaryDir folder;
    Core core{[](PortRegistry& ports) { return ports.Number({}); }, ExchangeTiming::Fast()};
    MainWindow window{core};
    explicit Run(int lcid = kEnglish) {
        window.SetLcidSource([lcid] { return lcid; });
        window.Config().SetDefaultPath(folder.filePath(QStringLiteral("TestConfig.cfg")));
        window.Load();
        window.show();
    }
    QComboBox* Ports() { return window.findChild<QComboBox*>(QStringLiteral("cmbComPort")); }
    QStringList PortTexts() {
        QStringList texts;
        for (int i = 0; i < Ports()->count(); ++i)
            texts << Ports()->itemText(i);
        return texts;
    }
};

// Types `text` into the next input box and accepts it; records the message boxes that follow.
struct Typist {
    QString text;
    QStringList messages; // text, then detail
    QTimer timer;
    explicit Typist(QString typed) : text(std::move(typed)) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                input->setTextValue(text);
                input->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text() << box->detailedText();
                box->accept();
            }
        });
        timer.start();
    }
};

QStringList Saved() {
    return SavedNetworkPorts::Read(QSettings());
}

} // namespace

void NetworkPortsTest::init() {
    QSettings().clear();
    // A list that is not empty, or the start-up would ask about a machine without ports.
    qputenv("TARVEX_PORTS", "/tmp/no-such-tarvex-bus");
}

void NetworkPortsTest::addedPortIsChosenAndRemembered() {
    {
        Run first;
        Typist typist(QStringLiteral(" RFC2217://127.0.0.1:2217 "));
        ClickMenuEntry(first.window, "MnuFile", "MnuFile_AddNetworkPort");
        QCOMPARE(typist.messages, QStringList());
        QCOMPARE(first.Ports()->currentText(), QStringLiteral("rfc2217://127.0.0.1:2217"));
        QCOMPARE(first.core.Table().Modules[0].ComPort,
                 int16_t(first.Ports()->currentData().toInt()));
        QCOMPARE(Saved(), QStringList{"rfc2217://127.0.0.1:2217"});
        auto* remove = first.window.findChild<QMenu*>(QStringLiteral("MnuFile_RemoveNetworkPort"));
        QVERIFY(remove);
        QCOMPARE(remove->actions().size(), 1);
        QCOMPARE(remove->actions()[0]->text(), QStringLiteral("rfc2217://127.0.0.1:2217"));
    }
    {
        Run second;
        QVERIFY(second.PortTexts().contains(QStringLiteral("rfc2217://127.0.0.1:2217")));
        auto* remove = second.window.findChild<QMenu*>(QStringLiteral("MnuFile_RemoveNetworkPort"));
        remove->actions()[0]->trigger();
        QCOMPARE(Saved(), QStringList());
        QCOMPARE(remove->actions().size(), 1);
        QVERIFY(!remove->actions()[0]->isEnabled());
    }
    Run third(kSimplified);
    QCOMPARE(third.PortTexts().size(), 1);
    QVERIFY(third.PortTexts()[0].startsWith(QStringLiteral("/tmp/no-such-tarvex-bus")));
    auto* add = third.window.findChild<QAction*>(QStringLiteral("MnuFile_AddNetworkPort"));
    QCOMPARE(add->text(), QString::fromUtf8("添加网络端口(&N)..."));
}

void NetworkPortsTest::malformedAddressIsRefusedWithItsReason() {
    Run run;
    const QStringList before = run.PortTexts();
    Typist typist(QStringLiteral("udp://127.0.0.1:2217"));
    ClickMenuEntry(run.window, "MnuFile", "MnuFile_AddNetworkPort");
    QCOMPARE(typist.messages.size(), 2);
    QCOMPARE(typist.messages[0], QStringLiteral("Input data error."));
    QVERIFY2(typist.messages[1].contains(QStringLiteral("unknown scheme \"udp\"")),
             qPrintable(typist.messages[1]));
    QCOMPARE(run.PortTexts(), before);
    QCOMPARE(Saved(), QStringList());
}

void NetworkPortsTest::addressOfTarvexPortsIsListedByItsName() {
    qputenv("TARVEX_PORTS", "tcp://127.0.0.1:4001:/tmp/no-such-tarvex-bus");
    Run run;
    // The address is there until a connection to it fails; the missing device is not.
    QCOMPARE(run.PortTexts().first(), QStringLiteral("tcp://127.0.0.1:4001"));
    QVERIFY(!run.PortTexts()[1].contains(QStringLiteral("tcp://")));
    QVERIFY(run.PortTexts()[1].startsWith(QStringLiteral("/tmp/no-such-tarvex-bus")));
}

void NetworkPortsTest::unreachableServerIsMarkedNotConnected() {
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QString address = QStringLiteral("tcp://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    qputenv("TARVEX_PORTS", address.toUtf8());
    Run run;
    QCOMPARE(run.PortTexts(), QStringList{address});
    // The search's open is refused; from then on the list says so, until a connection holds.
    Typist typist(QString{});
    QTest::mouseClick(run.window.findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                      Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(run.PortTexts(), QStringList{address + " (not connected)"}, 10000);
}

int main(int argc, char* argv[]) {
    // The settings go to a folder of the test's own, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TarvexTest"));
    QApplication::setApplicationName(QStringLiteral("NetworkPorts"));
    NetworkPortsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_network_ports.moc"
