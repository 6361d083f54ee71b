/*
 * Puts ser2net between the command-line tool and the simulator's pseudo-terminal and runs a
 * search, a read and an apply over that network link. The test writes a configuration, starts the
 * server on a free local port, waits until it accepts connections and then gives the tool an
 * rfc2217 address in place of a device path. The order matters, since the apply uses the file that
 * the read wrote, and the simulator's log is examined only after everything has stopped.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "tests/cli/CliProcess.h"
#include "tests/support/SimProcess.h"

// tarvex-cli by RFC 2217 through Debian's ser2net, in front of tarvex-sim's pseudo-terminal: the
// link against a device server that nobody here wrote. The device starts at 9600 baud, so that
// only the link's own COM-PORT-OPTION brings it to the bus's 4800.
class CliSer2netTest : public QObject {
    Q_OBJECT

    static QString Ser2net() {
        // Given a list of folders, findExecutable searches those and not PATH, which may lack the
        // sbin folders for an ordinary user. The result is empty when nothing is found, and the
        // test then skips.
        return QStandardPaths::findExecutable(QStringLiteral("ser2net"),
                                              {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
    }

    // Reads the input speed through a descriptor of its own, which works because line settings
    // belong to the terminal and not to whoever opened it. O_NOCTTY keeps it from becoming the
    // test's controlling terminal. Any failure gives 0, which never equals B4800.
    static speed_t Speed(const QString& device) {
        const int fd = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NOCTTY);
        termios line{};
        const bool read = fd >= 0 && ::tcgetattr(fd, &line) == 0;
        if (fd >= 0)
            ::close(fd);
        return read ? ::cfgetospeed(&line) : speed_t(0);
    }

private slots:
    void searchReadApplyThroughSer2net() {
        if (Ser2net().isEmpty())
            QSKIP("ser2net is not installed (scripts/install-deps.sh installs it)");
        SimProcess sim(QStringLiteral(TARVEX_SIM_PATH),
                       {"--module", "card=1,type=4", "--module", "card=2,type=3"});
        QCOMPARE(sim.Paths.size(), 1);
        const QString pty = sim.Paths[0];
        // Listening on port 0 makes the system pick an unused port. The listener has to close
        // again before ser2net can take that port.
        QTcpServer free;
        QVERIFY(free.listen(QHostAddress::LocalHost, 0));
        const quint16 port = free.serverPort();
        free.close();
        // The kickolduser option lets a new connection displace an old one, so the probe below and
        // each run of the tool need not wait for the previous connection to be released.
        const QString config = sim.TempPath("ser2net.yaml");
        QVERIFY(
            WriteFileBytes(config, QStringLiteral("%YAML 1.1\n---\n"
                                                  "connection: &bus\n"
                                                  "  accepter: telnet(rfc2217),tcp,127.0.0.1,%1\n"
                                                  "  connector: serialdev,%2,9600n81,local\n"
                                                  "  options:\n"
                                                  "    kickolduser: true\n")
                                       .arg(port)
                                       .arg(pty)
                                       .toUtf8()));
        // Declared after sim and therefore destroyed before it: when a check fails and returns
        // early, the server is killed while its device still exists.
        QProcess server;
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // With -n ser2net stays in the foreground, so this QProcess holds the server itself and
        // terminate() reaches it.
        server.start(Ser2net(), {"-n", "-c", config, "-P", sim.TempPath("ser2net.pid")});
        QVERIFY(server.waitForStarted(5000));
        // Until it listens.
        QTRY_VERIFY_WITH_TIMEOUT(
            [port] {
                // The lambda runs again for each attempt, with a fresh socket, until one connects
                // or ten seconds have passed.
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, port);
                const bool up = probe.waitForConnected(200);
                probe.abort();
                return up;
            }(),
            10000);

        const QString address = QStringLiteral("rfc2217://127.0.0.1:%1").arg(port);
        const CliRun search = RunCli({"search", "--port", address, "--line-rate"}, {}, 60000);
        QCOMPARE(search.Status, 0);
        const QStringList lines = QString::fromUtf8(search.Out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(address + "\t1\tRX-830\t"));
        QVERIFY(lines[1].startsWith(address + "\t2\tRX-820\t"));
        // Still 9600 here would mean that the tool's rate request never reached the device.
        QCOMPARE(Speed(pty), speed_t(B4800));

        const QString file = sim.TempPath("card2.cfg");
        QCOMPARE(RunCli({"read", "--port", address, "--card", "2", "-o", file}, {}, 60000).Status,
                 0);
        // Writes back to card 2 the file just read from it, so this step depends on the read.
        const CliRun apply = RunCli({"apply", file, "--cards", "2", "--port", address}, {}, 60000);
        QCOMPARE(apply.Status, 0);
        QVERIFY2(apply.Out.contains("\t2\tRX-820\tverified"), apply.Out.constData());
        server.terminate();
        server.waitForFinished(5000);
        // Every frame went through whole: each request the module took was answered.
        sim.Stop();
        const QList<QByteArray> requests = SimFrames(sim.Log(), "<-");
        // A lower bound only: 17 probes and nine reads of the RX-820 make 26, and the other card,
        // the read and the apply have to add to them.
        QVERIFY(requests.size() > 17 + 9);
        // The first probe asks card 0, in byte 3, for block 0, in byte 5. A byte lost or changed
        // at the start of the link would show here.
        QCOMPARE(requests.first(), QByteArray::fromHex("AAAA0300110011"));
    }
};

QTEST_GUILESS_MAIN(CliSer2netTest)
#include "tst_cli_ser2net.moc"
