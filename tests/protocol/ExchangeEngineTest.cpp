/*
 * Runs the exchange engine through whole exchanges and checks how each one ends. Each test builds
 * its own ProtocolRig, so no state passes between tests. The usual path is to prepare the current
 * record, tell the link what to answer, start a command, let the event loop run, then check
 * LastEnd, the diagnostics, the messages and the enabled controls. WaitForExchange waits for a
 * single exchange, while rig.Finish waits for commands that run as a list of steps, such as
 * ReadAll and Search. The last tests take the engine's holds directly and need no exchange at all.
 */
#include "tests/protocol/ExchangeEngineTest.h"

#include <ctime>
#include <optional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "protocol/ExchangeDiagnostics.h"
#include "tests/protocol/ProtocolRig.h"

namespace {

// These are the English texts. The tests that compare with them leave the table's language as the
// rig sets it, so they depend on English being the starting language.
const QString kNoRespond = QStringLiteral("No respond.");
const QString kReturnDataFail = QStringLiteral("Return data fail.");
const QString kModuleSetup = QStringLiteral("Module Setup");

// An information answer from card 5: RX-720 (type 1), serial 1234.
QByteArray GoodAnswer() {
    // InfoAnswer fills the bytes up to a whole 55-byte frame with its checksum. The bytes given
    // are card 05, code 41, block 00, a further 00, then the serial number with its low byte
    // first: 0xD2 + 4 * 256 = 1234. Type 01 and version 02 follow.
    return InfoAnswer(Hex("05 41 00 00 D2 04 01 02"));
}

// The card number has to agree with GoodAnswer, which comes from card 5. The answer of another
// card would be passed over and the exchange would run into its time-out.
void PrepareCurrent(ProtocolRig& rig) {
    rig.AddPort(1);
    rig.table.Current().ComPort = 1;
    rig.table.Current().CardNumber = 5;
}

} // namespace

// Bytes that do not yet make a whole frame must stay in the link's buffer for a later tick. If the
// first tick consumed or judged them, the second part could not complete the answer.
void ExchangeEngineTest::splitAnswerIsTakenAfterItsSecondPart() {
    ProtocolRig rig;
    PrepareCurrent(rig);
    const QByteArray answer = GoodAnswer();
    rig.link.OnWrite = [&](int16_t, const QByteArray&) {
        // The 55 bytes are split into 30 after 20 ms and the remaining 25 after 300 ms, so at
        // least one poll falls between the two parts.
        rig.link.QueueBytes(answer.left(30), 20);
        rig.link.QueueBytes(answer.mid(30), 300);
    };
    // The clock starts before the command, so the lower bound checked below covers the whole delay
    // of the second part.
    QElapsedTimer clock;
    clock.start();
    rig.commands.ModuleInfoReceive(rig.Current());
    QVERIFY(WaitForExchange(rig.engine));
    // The tick at 200 ms saw 30 bytes and left them; the one after the rest arrived took all.
    QVERIFY(clock.elapsed() >= 300);
    QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::Accepted);
    QVERIFY(rig.engine.Diagnostics().Received());
    QVERIFY(!rig.engine.ExchangeFailed());
    QVERIFY(rig.window.Messages.isEmpty());
    QCOMPARE(rig.table.Current().SerialNumber, 1234);
    QVERIFY(!rig.link.IsOpen());
}

// One byte is missing from the 55, which counts as an unfinished answer and not as a bad one. The
// engine therefore goes on waiting and ends with the time-out message, not with the one for a
// rejected answer.
void ExchangeEngineTest::fiftyFourBytesEndByTimeout() {
    ProtocolRig rig;
    PrepareCurrent(rig);
    rig.AnswerEveryWrite(GoodAnswer().left(54));
    QCOMPARE(rig.engine.Diagnostics().tmrOver().interval(), 1000);
    QElapsedTimer clock;
    clock.start();
    rig.commands.ModuleInfoReceive(rig.Current());
    QVERIFY(!WaitForExchange(rig.engine));
    QVERIFY(clock.elapsed() >= 1000);
    QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::TimedOut);
    // Received() is true after a time-out too, although no answer was taken, and it is false after
    // a rejection. It does not tell success from failure: LastEnd and ExchangeFailed do.
    QVERIFY(rig.engine.Diagnostics().Received());
    QVERIFY(rig.engine.ExchangeFailed());
    QVERIFY(rig.engine.Diagnostics().ReleaseAllowed());
    QCOMPARE(rig.window.MessageTexts(), QStringList{kNoRespond});
    QCOMPARE(rig.window.Messages[0].Title, kModuleSetup);
    // The serial number was among the 54 bytes that did arrive. It must still be 0, because
    // nothing is stored from an unfinished frame.
    QCOMPARE(rig.table.Current().SerialNumber, 0);
    QVERIFY(!rig.link.IsOpen());
    QVERIFY(rig.window.IsEnabled(ControlId::cmdModuleInfoReceive));
}

// A whole frame with a wrong code cannot become right by waiting, so the engine stops both timers
// and reports at once instead of using up the time-out.
void ExchangeEngineTest::rejectedAnswerEndsWaitAtOnce() {
    ProtocolRig rig;
    PrepareCurrent(rig);
    // The read's own code coming back: whole, but with a code that answers no request.
    rig.AnswerEveryWrite(InfoAnswer(Hex("05 11 00 00 D2 04 01 02")));
    // The hold must live until the checks at the end. It keeps the controls locked after the
    // exchange is over, which is what the check of the read button looks for.
    ExchangeEngine::ReleaseHold hold(rig.engine); // as inside a composite command
    rig.commands.Info().StartInfoRead();
    QVERIFY(!WaitForExchange(rig.engine));
    QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::Rejected);
    QVERIFY(!rig.engine.Diagnostics().Received());
    QVERIFY(rig.engine.ExchangeFailed());
    QVERIFY(!rig.engine.Diagnostics().tmrOver().isActive());
    QVERIFY(!rig.engine.Diagnostics().tmrNewData().isActive());
    QCOMPARE(rig.window.MessageTexts(), QStringList{kReturnDataFail});
    QCOMPARE(rig.window.Messages[0].Title, kModuleSetup);
    // The composite still holds the lock, and nothing of the answer was stored.
    QVERIFY(!rig.window.IsEnabled(ControlId::cmdModuleInfoReceive));
    QCOMPARE(rig.table.Current().SerialNumber, 0);
    QCOMPARE(rig.window.Label(LabelId::lblModuleReturnString), QString());
}

// A balance frame is shorter than an information frame: byte 2 is 06, so it takes 3 + 6 + 1 = 10
// bytes. The engine has to use the length that belongs to the exchange's kind, or it would wait in
// vain for 55 bytes.
void ExchangeEngineTest::balanceAnswerTakenAtTenBytes() {
    ProtocolRig rig;
    PrepareCurrent(rig);
    QByteArray seen;
    // The test's own handler takes the place of the balance logic, so its verdict alone decides
    // the end. It expects code 44, which is the request's 14 plus 30 hex, just as a read's 11 is
    // answered by 41.
    rig.engine.SetHandler(
        ExchangeEngine::BridgeBalance, [&](const QByteArray& candidate, uint8_t code) {
            seen = candidate;
            return code == 0x44 ? FrameVerdict::Accepted : FrameVerdict::WrongCode;
        });
    rig.AnswerEveryWrite(Hex("AA AA 06 02 44 03 09 00 00 52 00 00"));
    // The exchange has to be begun before its request is sent. Both calls return false when they
    // fail, and then there would be nothing to wait for.
    QVERIFY(rig.engine.BeginExchange(0x14, ExchangeEngine::BridgeBalance, ControlId::Frame1));
    QVERIFY(rig.engine.SendRequest(Hex("AA AA 06 02 14 00 09 FF FF 1D"), true, 1, {}));
    QVERIFY(WaitForExchange(rig.engine));
    // The handler is given everything received, including the two 00 bytes behind the ten-byte
    // frame, so it must find the end of the frame itself.
    QCOMPARE(seen.toHex(' '), Hex("AA AA 06 02 44 03 09 00 00 52 00 00").toHex(' '));
}

// During a search an address without a module is the normal case. The time-out is recorded in
// LastEnd, but no message appears and the controls stay locked for the next probe.
void ExchangeEngineTest::searchTimeoutIsSilent() {
    ProtocolRig rig;
    PrepareCurrent(rig);
    rig.table.Searching = true;
    rig.engine.UseSearchTimeout();
    QVERIFY(rig.commands.Info().ProbeAddress(1, 0));
    QVERIFY(!WaitForExchange(rig.engine));
    QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::TimedOut);
    QVERIFY(rig.window.Messages.isEmpty());
    QVERIFY(!rig.window.IsEnabled(ControlId::cmdModuleInfoReceive));
    QVERIFY(!rig.window.IsEnabled(ControlId::Frame1));
}

// An accepted answer ends the exchange but not the search. If the controls were released here, the
// user could start a command between two probes. Only the tab strip is usable again.
void ExchangeEngineTest::searchingKeepsLockAfterAnswer() {
    ProtocolRig rig;
    PrepareCurrent(rig);
    rig.table.Searching = true;
    rig.AnswerEveryWrite(GoodAnswer());
    QVERIFY(rig.commands.Info().ProbeAddress(1, 5));
    QVERIFY(WaitForExchange(rig.engine));
    for (ControlId c :
         {ControlId::cmdFrame3Receive, ControlId::cmdFrame1Send, ControlId::cmdBalance,
          ControlId::cmbModuleIndex, ControlId::Frame1, ControlId::Frame2, ControlId::Frame3})
        QVERIFY(!rig.window.IsEnabled(c));
    QVERIFY(rig.window.IsEnabled(ControlId::TabStrip1));
}

// The four rows cover four ways for an exchange to end. An empty answer means that the link stays
// silent, and portOpens false makes the port refuse to open.
void ExchangeEngineTest::windowAfterAnyExchange_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("portOpens");
    QTest::newRow("accepted") << GoodAnswer() << true;
    QTest::newRow("rejected") << InfoAnswer(Hex("05 11 00")) << true;
    QTest::newRow("no answer") << QByteArray() << true;
    QTest::newRow("port not opened") << QByteArray() << false;
}

// Whatever the end, the window must come back to the same usable state with the engine idle and
// the port closed.
void ExchangeEngineTest::windowAfterAnyExchange() {
    QFETCH(QByteArray, answer);
    QFETCH(bool, portOpens);
    ProtocolRig rig{ExchangeTiming::Fast()}; // the interval is not what is tested
    PrepareCurrent(rig);
    rig.link.RefuseOpen(1, !portOpens);
    if (!answer.isEmpty())
        rig.AnswerEveryWrite(answer);
    // Both frames start in the opposite of the state expected afterwards, so the checks cannot
    // pass just because the engine left them alone.
    rig.window.Enabled[ControlId::Frame2] = false;
    rig.window.Enabled[ControlId::Frame3] = true;
    rig.commands.ModuleInfoReceive(rig.Current());
    // The result is ignored on purpose: it is true for the accepted row alone, and the checks
    // below hold for every row.
    WaitForExchange(rig.engine);
    QVERIFY(!rig.window.IsEnabled(ControlId::Frame3));
    QVERIFY(rig.window.IsEnabled(ControlId::Frame2));
    QVERIFY(rig.window.IsEnabled(ControlId::Frame1));
    QVERIFY(rig.window.IsEnabled(ControlId::TabStrip1));
    QVERIFY(rig.window.IsEnabled(ControlId::cmdModuleInfoSend));
    QVERIFY(!rig.engine.Busy());
    QVERIFY(!rig.link.IsOpen());
}

// The command column selects the call: 0 reads, 1 writes, 2 beckons. The title has a column of its
// own because it depends on the language: English shows "Error", Chinese the title of the module
// setup.
void ExchangeEngineTest::openFailureMessage_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString en = QStringLiteral("Open COM port fail.");
    const QString zh = QString::fromUtf8("打开串口失败。");
    const QString zhTitle = QString::fromUtf8("模块参数设置");
    const QString error = QStringLiteral("Error");
    QTest::newRow("read en") << 0 << UiLanguage::English << en << error;
    QTest::newRow("write en") << 1 << UiLanguage::English << en << error;
    QTest::newRow("beckon en") << 2 << UiLanguage::English << en << error;
    QTest::newRow("read zh") << 0 << UiLanguage::Chinese << zh << zhTitle;
    QTest::newRow("write zh") << 1 << UiLanguage::Chinese << zh << zhTitle;
    QTest::newRow("beckon zh") << 2 << UiLanguage::Chinese << zh << zhTitle;
}

void ExchangeEngineTest::openFailureMessage() {
    QFETCH(int, command);
    QFETCH(UiLanguage, language);
    QFETCH(QString, text);
    QFETCH(QString, title);
    ProtocolRig rig;
    rig.table.Language = language;
    // Port 7 was not added to the rig, so opening it fails.
    rig.table.Current().ComPort = 7; // no such port
    if (command == 0)
        rig.commands.ModuleInfoReceive(rig.Current());
    else if (command == 1)
        rig.commands.ModuleInfoSend(rig.Current());
    else
        rig.commands.Beckon(rig.Current());
    // There is no wait before this check: a port that does not open ends the exchange before the
    // command returns.
    QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::PortNotOpened);
    QVERIFY(rig.engine.Diagnostics().Received());
    QVERIFY(rig.engine.ExchangeFailed());
    QCOMPARE(rig.window.Messages.size(), 1);
    QCOMPARE(rig.window.Messages[0].Text, text);
    QCOMPARE(rig.window.Messages[0].Title, title);
    QVERIFY(rig.link.Written.isEmpty());
    QVERIFY(rig.window.IsEnabled(ControlId::cmdModuleInfoReceive));
    QVERIFY(!rig.engine.Diagnostics().tmrOver().isActive());
}

// The detail is built from the device, the reason and advice that depends on the kind. The group
// is named for a refused permission alone: the rows for a port in use pass "uucp", and it does not
// appear in their text. A process number of 0 means that the holder is unknown.
void ExchangeEngineTest::openFailureSaysWhy_data() {
    QTest::addColumn<bool>("search");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("detail");
    // Qt Test wants each value in exactly the column's type. That is why the rows write qint64(0)
    // instead of a plain 0 and pass the kind as an int.
    QTest::addColumn<qint64>("pid");
    using K = PortOpenError::Kind;
    const QString denied = QStringLiteral("Permission denied");
    QTest::newRow("permission, group known")
        << false << UiLanguage::English << int(K::PermissionDenied) << denied << "dialout"
        << "/dev/ttyUSB0: Permission denied. The device belongs to the group \"dialout\": join "
           "it with \"sudo usermod -aG dialout $USER\", then log out and in again."
        << qint64(0);
    QTest::newRow("permission, group known, Chinese")
        << false << UiLanguage::Chinese << int(K::PermissionDenied) << denied << "dialout"
        << QString::fromUtf8("/dev/ttyUSB0：Permission denied。该设备属于用户组“dialout”：用“sudo "
                             "usermod -aG dialout $USER”加入该组，然后注销并重新登录。")
        << qint64(0);
    QTest::newRow("permission, group unknown")
        << false << UiLanguage::English << int(K::PermissionDenied) << denied << ""
        << "/dev/ttyUSB0: Permission denied. Ask for the right to use the device." << qint64(0);
    QTest::newRow("in use")
        << false << UiLanguage::English << int(K::InUse)
        << "Permission error while locking the device"
        << "uucp"
        << "/dev/ttyUSB0: Permission error while locking the device. Another program may be "
           "using the port."
        << qint64(0);
    QTest::newRow("in use, Chinese")
        << false << UiLanguage::Chinese << int(K::InUse)
        << "Permission error while locking the device"
        << "uucp"
        << QString::fromUtf8("/dev/ttyUSB0：Permission error while locking the device。"
                             "可能有其他程序正在使用该串口。")
        << qint64(0);
    QTest::newRow("in use, holder known")
        << false << UiLanguage::English << int(K::InUse)
        << "Permission error while locking the device"
        << "uucp"
        << "/dev/ttyUSB0: Permission error while locking the device. Another program (PID 1234) "
           "is using the port."
        << qint64(1234);
    QTest::newRow("in use, holder known, Chinese")
        << false << UiLanguage::Chinese << int(K::InUse)
        << "Permission error while locking the device"
        << "uucp"
        << QString::fromUtf8("/dev/ttyUSB0：Permission error while locking the device。"
                             "另一个程序（PID 1234）正在使用该串口。")
        << qint64(1234);
    QTest::newRow("no device") << false << UiLanguage::English << int(K::NoDevice)
                               << "No such file or directory"
                               << ""
                               << "/dev/ttyUSB0: No such file or directory." << qint64(0);
    // The reason already ends with a full stop, so no second one may be added.
    QTest::newRow("reason ends a sentence")
        << false << UiLanguage::English << int(K::Other) << "Unknown error."
        << ""
        << "/dev/ttyUSB0: Unknown error." << qint64(0);
    // With kind None there is nothing to explain, and the detail is empty, without even the device
    // name.
    QTest::newRow("link cannot tell") << false << UiLanguage::English << int(K::None) << ""
                                      << ""
                                      << "" << qint64(0);
    QTest::newRow("search probe, permission")
        << true << UiLanguage::English << int(K::PermissionDenied) << denied << "tty"
        << "/dev/ttyUSB0: Permission denied. The device belongs to the group \"tty\": join it "
           "with \"sudo usermod -aG tty $USER\", then log out and in again."
        << qint64(0);
}

// Checks the detail for a single read and for a search. In both cases the message keeps its short
// text, and the explanation travels separately in Details.
void ExchangeEngineTest::openFailureSaysWhy() {
    QFETCH(bool, search);
    QFETCH(UiLanguage, language);
    QFETCH(int, kind);
    QFETCH(QString, reason);
    QFETCH(QString, group);
    QFETCH(QString, detail);
    QFETCH(qint64, pid);
    ProtocolRig rig;
    rig.table.Language = language;
    rig.AddPort(3);
    // Unlike port 7 in the test above, this port exists and refuses to open, so the link can give
    // a reason.
    rig.link.RefuseOpen(3);
    rig.link.OpenError = {PortOpenError::Kind(kind), QStringLiteral("/dev/ttyUSB0"), reason, group,
                          pid};
    rig.table.Current().ComPort = 3;
    // A search runs as a list of steps and has to be finished through the event loop, whereas a
    // single read has already failed when its call returns.
    if (search) {
        rig.commands.Search();
        rig.Finish();
    } else {
        rig.commands.ModuleInfoReceive(rig.Current());
    }
    QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::PortNotOpened);
    QVERIFY(rig.window.Details.size() >= 1);
    QCOMPARE(rig.window.Details[0], detail);
    // The message itself stays as it is.
    const QString text = search                            ? QStringLiteral("Open ttyT3 fail.")
                         : language == UiLanguage::Chinese ? QString::fromUtf8("打开串口失败。")
                                                           : QStringLiteral("Open COM port fail.");
    QCOMPARE(rig.window.Messages[0].Text, text);
    QVERIFY(rig.link.Written.isEmpty());
}

// The serial number has two bytes in the frame, so 65535 is the largest that fits. 65536 must fail
// before the port is opened, because cut to two bytes it would be written to the module as 0.
void ExchangeEngineTest::serialNumberTooLargeSendsNothing() {
    ProtocolRig rig;
    PrepareCurrent(rig);
    rig.table.Current().SerialNumber = 65536;
    rig.commands.ModuleInfoSend(rig.Current());
    QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::CommandFailed);
    QVERIFY(rig.engine.Diagnostics().Received());
    QVERIFY(rig.engine.ExchangeFailed());
    QCOMPARE(rig.window.Messages.size(), 1);
    QCOMPARE(rig.window.Messages[0].Title, QStringLiteral("Error"));
    QCOMPARE(rig.link.OpenAttempts(), 0);
    QVERIFY(rig.link.Written.isEmpty());
    QVERIFY(rig.window.IsEnabled(ControlId::cmdModuleInfoSend));
}

// While one exchange runs, each further command leaves a status line and does nothing else. The
// four refused calls give four lines, and the link still holds one written request.
void ExchangeEngineTest::secondStartIsRefused() {
    ProtocolRig rig;
    PrepareCurrent(rig);
    rig.AnswerEveryWrite(GoodAnswer());
    rig.commands.ModuleInfoReceive(rig.Current());
    QVERIFY(rig.engine.Busy());
    rig.commands.ModuleInfoReceive(rig.Current());
    rig.commands.ReadAll(rig.Current());
    rig.commands.Search();
    rig.commands.ChangeCardNumber(rig.Current());
    QCOMPARE(rig.window.Statuses.size(), 4);
    QVERIFY(rig.window.Statuses[0].startsWith(QStringLiteral("Busy")));
    QCOMPARE(rig.link.Written.size(), 1);
    QVERIFY(rig.window.Messages.isEmpty()); // the card number question was not asked
    QVERIFY(WaitForExchange(rig.engine));
    QVERIFY(!rig.engine.Busy());
    // The refusals must leave nothing locked behind: once the first exchange has ended, the same
    // command is sent normally.
    rig.commands.ModuleInfoReceive(rig.Current());
    QCOMPARE(rig.link.Written.size(), 2);
    QVERIFY(WaitForExchange(rig.engine));
}

// AbortAll must end a list that is still waiting, without a message or any other call to the
// window, and the engine must accept nothing after it.
void ExchangeEngineTest::abortEndsCompositeWait() {
    ProtocolRig rig;
    PrepareCurrent(rig); // no answer: the wait would last the whole time-out
    // Stays -1 unless the timer below has run, so the later check proves that the abort came
    // during the wait.
    int callsAtAbort = -1;
    QTimer::singleShot(150, &rig.engine, [&] {
        callsAtAbort = rig.window.Calls;
        rig.engine.AbortAll();
    });
    rig.commands.ReadAll(rig.Current());
    rig.Finish();
    QVERIFY(callsAtAbort >= 0);
    QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::Aborted);
    QVERIFY(rig.engine.ExchangeFailed());
    QVERIFY(rig.window.Messages.isEmpty());
    QVERIFY(!rig.engine.Diagnostics().tmrOver().isActive());
    QVERIFY(!rig.link.IsOpen());
    // These commands come after the abort. The written count stays at ReadAll's single request and
    // the window's call count does not move, so they are refused without even a status line.
    rig.commands.ModuleInfoReceive(rig.Current());
    rig.commands.Search();
    QCOMPARE(rig.link.Written.size(), 1);
    QCOMPARE(rig.window.Calls, callsAtAbort);
}

// Compares processor time with elapsed time during a wait that runs into its time-out. The wait
// has to sleep in the event loop instead of polling in a tight loop.
void ExchangeEngineTest::waitUsesNoProcessor() {
#ifdef Q_OS_WIN
    QSKIP("std::clock measures wall time on Windows");
#endif
    ProtocolRig rig;
    PrepareCurrent(rig);
    rig.commands.ReadAll(rig.Current()); // never answered: the list waits the full second
    // ReadAll returns while its list is still running, so the waiting takes place in rig.Finish,
    // between the two clock readings.
    QVERIFY(rig.commands.Runner().Running());
    QElapsedTimer clock;
    clock.start();
    const std::clock_t cpuStart = std::clock();
    rig.Finish();
    QVERIFY(!rig.engine.LastSucceeded());
    const double cpuMs = double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
    const double wallMs = double(clock.elapsed());
    // The wait must really have lasted: after an early end, a low processor time would prove
    // nothing. 900 leaves some room below the 1000 ms time-out.
    QVERIFY(wallMs >= 900);
    // A spinning wait would use the processor the whole time; allow a quarter for a busy CI box.
    QVERIFY2(cpuMs < wallMs / 4,
             qPrintable(QStringLiteral("cpu %1 ms of %2 ms").arg(cpuMs).arg(wallMs)));
}

void ExchangeEngineTest::listWithoutExchangeEndsAtOnce() {
    ProtocolRig rig;
    int actions = 0;
    bool finished = false;
    // Connected before Start, because this list finishes inside that call and the signal would
    // otherwise be missed.
    QObject::connect(&rig.commands.Runner(), &BatchRunner::Finished, [&] { finished = true; });
    QVERIFY(rig.commands.Runner().Start(
        {Steps::Begin(), Steps::Action([&] { ++actions; }), Steps::Check(), Steps::End()}));
    // No event loop has run since Start, so the check step must pass straight on when no exchange
    // is open.
    QVERIFY(finished);
    QCOMPARE(actions, 1);
    QVERIFY(!rig.engine.Busy());
    QVERIFY(rig.engine.Diagnostics().ReleaseAllowed());
}

void ExchangeEngineTest::quitEndsWait() {
    // Once the application is told to quit, no event loop runs any more: a wait that went on
    // looking would spin for ever on an exchange that can no longer end.
    ProtocolRig rig;
    PrepareCurrent(rig); // never answered
    bool waited = false;
    // The list is started from inside exec(), so the quit 100 ms later reaches it while it is
    // waiting in that same loop.
    QTimer::singleShot(0, &rig.engine, [&] {
        rig.commands.ReadAll(rig.Current());
        QTimer::singleShot(100, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        // Records that the list was still running before the quit. Without this, a list that had
        // ended at once would pass the test as well.
        waited = rig.commands.Runner().Running();
    });
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::exec();
    const bool succeeded = rig.engine.LastSucceeded();
    QVERIFY(!rig.commands.Runner().Running());
    QVERIFY(waited);
    QVERIFY(!succeeded);
    QVERIFY(clock.elapsed() < 900); // well before the one-second time-out
    QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::Aborted);
    QVERIFY(!rig.engine.Diagnostics().tmrOver().isActive());
    QVERIFY(!rig.link.IsOpen());
    QVERIFY(rig.window.Messages.isEmpty());
}

// Command holds nest: the engine counts as held until the outermost one ends, and CommandReleased
// is emitted once at that point, not once for each hold.
void ExchangeEngineTest::commandAndListHoldsKeepEngineBusyWhileTheyLive() {
    ProtocolRig rig;
    QSignalSpy released(&rig.engine, &ExchangeEngine::CommandReleased);
    QVERIFY(!rig.engine.Busy());
    {
        ExchangeEngine::CommandHold outer(rig.engine);
        {
            ExchangeEngine::CommandHold inner(rig.engine);
            QVERIFY(rig.engine.Busy());
            QVERIFY(rig.engine.CommandHeld());
        }
        // One command still holds the engine: nothing is released yet.
        QVERIFY(rig.engine.CommandHeld());
        QCOMPARE(released.count(), 0);
    }
    QVERIFY(!rig.engine.CommandHeld());
    QVERIFY(!rig.engine.Busy());
    QCOMPARE(released.count(), 1);
    {
        ExchangeEngine::ListHold list(rig.engine);
        QVERIFY(rig.engine.Busy());
        // A list hold makes the engine busy without counting as a command, and its end does not
        // emit CommandReleased: the count below stays at 1.
        QVERIFY(!rig.engine.CommandHeld());
    }
    QVERIFY(!rig.engine.Busy());
    QCOMPARE(released.count(), 1);
}

// A reported problem stays open, and the engine busy, for as long as someone holds it. The
// callback passed to ReportProblem runs once, when the last holder ends.
void ExchangeEngineTest::problemHoldClosesReportWhenLastHolderEnds() {
    ProtocolRig rig;
    // Kept outside the slot, since a hold local to the slot would end with it and close the report
    // before anything could be checked.
    std::optional<ExchangeEngine::ProblemHold> taken;
    QObject::connect(&rig.engine, &ExchangeEngine::Problem, &rig.engine,
                     [&] { taken.emplace(rig.engine); });
    int closed = 0;
    ProblemReport problem;
    problem.Text = QStringLiteral("Open COM port fail.");
    rig.engine.ReportProblem(problem, [&] { ++closed; });
    QVERIFY(taken);
    QVERIFY(rig.engine.ProblemOpen());
    QVERIFY(rig.engine.Busy());
    QCOMPARE(closed, 0);
    {
        // The hold goes on to where the report is shown; the one it leaves behind is empty.
        const ExchangeEngine::ProblemHold shown = std::move(*taken);
        // Destroys the hold that was moved from. It no longer owns the report, so the report must
        // stay open until the one in this block ends.
        taken.reset();
        QVERIFY(rig.engine.ProblemOpen());
        QCOMPARE(closed, 0);
    }
    QVERIFY(!rig.engine.ProblemOpen());
    QVERIFY(!rig.engine.Busy());
    QCOMPARE(closed, 1);
}
