// Every exit status of tarvex-cli from a real failure against tarvex-sim: one line on stderr,
// nothing on stdout, nothing written to a module, and a file that a failed read was to write
// left as it was.
#include <QFileInfo>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "tests/cli/CliProcess.h"
#include "tests/support/SimProcess.h"

namespace {

enum class Opener {
    User,    // the test's own user
    Refused, // a user who may not open the pseudo-terminal
    Held,    // while another program holds the port
};

} // namespace

Q_DECLARE_METATYPE(Opener)

class CliExitCodesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // The permission bits of a device as ls -l shows them in octal: "0620".
    static QString ModeText(const QString& device) {
        struct stat status {};
        if (::stat(QFile::encodeName(device).constData(), &status) != 0)
            return QString();
        return QStringLiteral("%1").arg(int(status.st_mode & 07777), 4, 8, QLatin1Char('0'));
    }

    // How to run tarvex-cli as a user without the right to a device owned by this one.
    static QStringList WithoutRights(const QString& device) {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0) {
            // The owner may open the device whatever its group; take the owner's rights away.
            QFile::setPermissions(device, QFileDevice::Permissions());
            return {};
        }
        // Root opens anything: run as nobody, without root's groups.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            return {QStringLiteral("(no setpriv)")};
        return {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                QStringLiteral("--clear-groups")};
#else
        Q_UNUSED(device);
        return {QStringLiteral("(not here)")};
#endif
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Files for the rows: a configuration file (an RX-930, as right after start-up), one
        // that is too short to be one, and the old contents of a file a read is to replace.
        QCOMPARE(RunCli({"config", "new", Path("rx930.cfg")}).Status, 0);
        QVERIFY(WriteFileBytes(Path("short.cfg"), FileBytes(Path("rx930.cfg")).left(100)));
        QByteArray unsendable = FileBytes(Path("rx930.cfg"));
        unsendable.replace(80 + 508 + 10, 2, QByteArray::fromHex("2c01")); // Channels[1].Gain 300
        QVERIFY(WriteFileBytes(Path("gain300.cfg"), unsendable));
#ifdef Q_OS_UNIX
        // Nobody must reach the program and its folders.
        QFile::setPermissions(dir_.path(), QFileDevice::Permissions(0x7755));
#endif
    }

    void failures_data() {
        QTest::addColumn<QStringList>("sim");     // modules and faults of the bus
        QTest::addColumn<QStringList>("command"); // {pty}, {dir} are filled in
        QTest::addColumn<Opener>("opener");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line"); // the one line on stderr; {pty}, {dir}, {group}
        QTest::addColumn<bool>("exact");   // else: the line starts with it
        const QStringList rx830{"--module", "card=1,type=4", "--instant"};
        const QStringList rx930{"--module", "card=1,type=2", "--instant"};
        const QStringList readOut{"read", "--port", "{pty}", "--card", "1", "-o", "{dir}/out.cfg"};

        QTest::newRow("2: unknown option")
            << rx830 << (readOut + QStringList{"--bogus"}) << Opener::User << 2
            << "tarvex-cli read: Unknown option 'bogus'; see tarvex-cli read --help" << true;
        QTest::newRow("2: card outside 0..255")
            << rx830 << QStringList{"send", "{dir}/rx930.cfg", "--port", "{pty}", "--card", "256"}
            << Opener::User << 2
            << "tarvex-cli send: --card 256 is not a card number 0 .. 255; see tarvex-cli send "
               "--help"
            << true;
        QTest::newRow("2: card not a number")
            << rx830 << QStringList{"info", "--port", "{pty}", "--card", "-1"} << Opener::User << 2
            << "tarvex-cli info: --card -1 is not a card number 0 .. 255; see tarvex-cli info "
               "--help"
            << true;
        QTest::newRow("2: no card")
            << rx830 << QStringList{"info", "--port", "{pty}"} << Opener::User << 2
            << "tarvex-cli info: --card is needed; see tarvex-cli info "
               "--help"
            << true;
        QTest::newRow("2: a port number the list does not hold")
            << rx830 << QStringList{"info", "--port", "4242", "--card", "1"} << Opener::User << 2
            << "tarvex-cli info: the port list has no port 4242 (see tarvex-cli ports); see "
               "tarvex-cli info --help"
            << true;
        QTest::newRow("2: apply without --all or --cards")
            << rx830 << QStringList{"apply", "{dir}/rx930.cfg", "--port", "{pty}"} << Opener::User
            << 2
            << "tarvex-cli apply: either --all or --cards is needed; see tarvex-cli apply --help"
            << true;
        QTest::newRow("3: a file that is not there")
            << rx830 << QStringList{"send", "{dir}/none.cfg", "--port", "{pty}", "--card", "1"}
            << Opener::User << 3
            << "tarvex-cli send: cannot open {dir}/none.cfg: No such file or directory" << true;
        QTest::newRow("3: not a configuration file")
            << rx830 << QStringList{"send", "{dir}/short.cfg", "--port", "{pty}", "--card", "1"}
            << Opener::User << 3
            << "tarvex-cli send: {dir}/short.cfg is not a configuration file: it holds 100 "
               "bytes, a configuration file holds 8679"
            << true;
        QTest::newRow("3: a value no frame carries, refused before anything is sent")
            << rx930 << QStringList{"send", "{dir}/gain300.cfg", "--port", "{pty}", "--card", "1"}
            << Opener::User << 3 << "tarvex-cli send: {dir}/gain300.cfg: " << false;
        QTest::newRow("3: a frame log that cannot be written")
            << rx830
            << QStringList{"info", "--port", "{pty}", "--card", "1", "--log", "{dir}/no/x.log"}
            << Opener::User << 3
            << "tarvex-cli info: cannot write the frame log {dir}/no/x.log: " << false;
        // In the test's own folder: the port's lock file is named after its path, and another
        // test that opened the same missing path at the same moment would hold it.
        QTest::newRow("4: a port that does not exist")
            << rx830
            << QStringList{"read", "--port", "{dir}/no-port", "--card", "1", "-o", "{dir}/out.cfg"}
            << Opener::User << 4 << "tarvex-cli read: {dir}/no-port: No such file or directory."
            << true;
        QTest::newRow("4: a port the user may not open")
            << rx830 << QStringList{"info", "--port", "{pty}", "--card", "1"} << Opener::Refused
            << 4 << "tarvex-cli info: {pty}: Permission denied. {advice}" << true;
        QTest::newRow("4: a port another program holds")
            << rx830 << readOut << Opener::Held << 4 << "tarvex-cli read: {pty}: " << false;
        QTest::newRow("5: a silent module")
            << QStringList{"--module", "card=1,type=4", "--fault", "no-answer", "--instant"}
            << readOut << Opener::User << 5
            << "tarvex-cli read: card 1 on {pty}: no answer to read block 0 (time-out)" << true;
        QTest::newRow("5: a module that falls silent half-way")
            << QStringList{"--module", "card=1,type=4", "--fault", "no-answer,from=4", "--instant"}
            << readOut << Opener::User << 5
            << "tarvex-cli read: card 1 on {pty}: no answer to read block 3 (time-out)" << true;
        QTest::newRow("6: bad checksums")
            << QStringList{"--module", "card=1,type=4", "--fault", "bad-checksum", "--instant"}
            << readOut << Opener::User << 6
            << "tarvex-cli read: card 1 on {pty}: the answer to read block 0 was not taken "
               "(rejected: bad checksum)"
            << true;
        QTest::newRow("6: a wrong code, in the send's model check")
            << QStringList{"--module", "card=1,type=2", "--fault", "wrong-code", "--instant"}
            << QStringList{"send", "{dir}/rx930.cfg", "--port", "{pty}", "--card", "1"}
            << Opener::User << 6
            << "tarvex-cli send: card 1 on {pty}: the answer to read block 0 was not taken "
               "(rejected: wrong code)"
            << true;
        QTest::newRow("7: a file of another model")
            << rx830 << QStringList{"send", "{dir}/rx930.cfg", "--port", "{pty}", "--card", "1"}
            << Opener::User << 7
            << "tarvex-cli send: card 1 on {pty}: the module is an RX-830 (type 4), the file is "
               "for an RX-930 (type 2); nothing was sent"
            << true;
    }
    void failures() {
        QFETCH(QStringList, sim);
        QFETCH(QStringList, command);
        QFETCH(Opener, opener);
        QFETCH(int, status);
        QFETCH(QString, line);
        QFETCH(bool, exact);
        SimProcess bus(QStringLiteral(TARVEX_SIM_PATH), sim);
        QCOMPARE(bus.Paths.size(), 1);
        const QString pty = bus.Paths[0];
        const QString out = Path("out.cfg");
        const QByteArray old("the old contents");
        QVERIFY(WriteFileBytes(out, old));
        for (QString& argument : command)
            argument.replace(QStringLiteral("{pty}"), pty)
                .replace(QStringLiteral("{dir}"), dir_.path());

        QStringList prefix;
        QSerialPort holder(pty);
        if (opener == Opener::Refused) {
            prefix = WithoutRights(pty);
            if (!prefix.isEmpty() && prefix.first().startsWith('('))
                QSKIP("no way to run as a user without the right to the device");
        } else if (opener == Opener::Held) {
            QVERIFY(holder.open(QIODevice::ReadWrite));
        }
        // Told after the rights were taken away. A pseudo-terminal's group (tty, or root) gives its
        // members no read, so the advice is a udev rule; a device that the group may open would
        // have them join it.
        const QFileInfo device(pty);
        const bool groupOpens = device.group() != QLatin1String("root") &&
                                device.permission(QFile::ReadGroup) &&
                                device.permission(QFile::WriteGroup);
        const QString advice =
            groupOpens ? QStringLiteral("The device belongs to the group \"{group}\": join it "
                                        "with \"sudo usermod -aG {group} $USER\", then log out "
                                        "and in again.")
                       : QStringLiteral("The device is owned by {owner}:{group} with mode {mode}: "
                                        "{only} may open it, and no group gives access. A udev "
                                        "rule in /etc/udev/rules.d/ (KERNEL==\"{name}\", "
                                        "GROUP=\"dialout\", MODE=\"0660\"), then \"sudo udevadm "
                                        "trigger\", lets the group \"dialout\" open it; then join "
                                        "that group.");
        line.replace(QStringLiteral("{advice}"), advice)
            .replace(QStringLiteral("{pty}"), pty)
            .replace(QStringLiteral("{dir}"), dir_.path())
            .replace(QStringLiteral("{owner}"), device.owner())
            .replace(QStringLiteral("{only}"),
                     device.owner() == QLatin1String("root")
                         ? QStringLiteral("only root")
                         : QStringLiteral("only %1 and root").arg(device.owner()))
            .replace(QStringLiteral("{group}"), device.group())
            .replace(QStringLiteral("{name}"), device.fileName())
            .replace(QStringLiteral("{mode}"), ModeText(pty));
        const CliRun run = RunCli(command, prefix);
        holder.close();

        QCOMPARE(run.Status, status);
        QCOMPARE(run.Out, QByteArray());
        QVERIFY2(run.Err.endsWith('\n') && run.Err.count('\n') == 1, run.Err.constData());
        const QString said = run.ErrText().trimmed();
        if (exact)
            QCOMPARE(said, line);
        else
            QVERIFY2(said.startsWith(line) && said.size() > line.size(), qPrintable(said));
        // Nothing was written to the module, and the failed read wrote no file.
        QCOMPARE(WithCode(SimRequests(bus.Log()), 0x12).size(), 0);
        QCOMPARE(FileBytes(out), old);
        if (status == 2 || status == 3)
            QCOMPARE(SimRequests(bus.Log()).size(), 0);
    }
};

QTEST_GUILESS_MAIN(CliExitCodesTest)
#include "tst_cli_exit_codes.moc"
