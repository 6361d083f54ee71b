// The port opened, but the link failed the exchange: a line setting refused, a write that failed
// or was cut short, told at once or later by a link that writes on a thread of its own. Each is
// a link failure with its own message, the device and the system's reason in its detail, shown
// once; it is never taken for a card without a module.
#include <QTest>

#include "tests/protocol/ProtocolRig.h"

namespace {

// The first case fails while the port is being opened, the other three while the request is being
// written. The last differs from the one before it only in when the failure is told.
enum class Failure { SettingRefused, WriteFailed, WriteCutShort, WriteCutShortLater };

} // namespace

// Lets the enum travel through a test column and `QFETCH`. It has to stand outside the unnamed
// namespace and before the first use.
Q_DECLARE_METATYPE(Failure)

class LinkFailureTest : public QObject {
    Q_OBJECT
private slots:
    // Each row crosses a failure with a single request or a search, and with a language. `text` is
    // the message shown and `detail` the device and reason that go with it.
    void linkFailureEndsTheExchange_data() {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<bool>("search");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail");
        const QString refused = QStringLiteral("The port refused its settings (4800 baud, 8 data "
                                               "bits, no parity, 1 stop bit); nothing was sent.");
        const QString refusedDetail = QStringLiteral(
            "/dev/ttyUSB0: refused the setting \"no parity\": Unsupported operation.");
        const QString cut = QStringLiteral("The request was written to the port only in part.");
        // The request is seven bytes long and the link takes three of them, hence "3 of 7".
        const QString cutDetail =
            QStringLiteral("/dev/ttyT3: 3 of 7 bytes written: Resource temporarily unavailable.");
        QTest::newRow("a refused setting")
            << Failure::SettingRefused << false << UiLanguage::English << refused << refusedDetail;
        // The sentence around it is translated, but the system's reason stays as the link gave it.
        QTest::newRow("a refused setting, Chinese")
            << Failure::SettingRefused << false << UiLanguage::Chinese
            << QString::fromUtf8("串口不接受通讯设置（4800波特，8位数据，无校验，1位停止位），"
                                 "没有发送。")
            << QString::fromUtf8("/dev/ttyUSB0：不接受“无校验”设置：Unsupported operation。");
        // When no byte went out the detail has its own wording, not "0 of 7".
        QTest::newRow("a failed write")
            << Failure::WriteFailed << false << UiLanguage::English
            << QStringLiteral("The request could not be written to the port.")
            << QStringLiteral("/dev/ttyT3: none of the 7 bytes was written: Resource temporarily "
                              "unavailable.");
        QTest::newRow("a write cut short")
            << Failure::WriteCutShort << false << UiLanguage::English << cut << cutDetail;
        QTest::newRow("a write cut short, Chinese")
            << Failure::WriteCutShort << false << UiLanguage::Chinese
            << QString::fromUtf8("请求帧只有一部分写入了串口，没有完整发送。")
            << QString::fromUtf8("/dev/ttyT3：7个字节只写入了3个：Resource temporarily "
                                 "unavailable。");
        // The expected text and detail are those of the failure told at once: the moment of
        // telling must not show.
        QTest::newRow("a write cut short, told later")
            << Failure::WriteCutShortLater << false << UiLanguage::English << cut << cutDetail;
        // In a search the port's other card numbers are not tried: the message shows once.
        QTest::newRow("a refused setting in a search")
            << Failure::SettingRefused << true << UiLanguage::English << refused << refusedDetail;
        QTest::newRow("a write cut short in a search")
            << Failure::WriteCutShort << true << UiLanguage::English << cut << cutDetail;
        QTest::newRow("a write cut short, told later, in a search")
            << Failure::WriteCutShortLater << true << UiLanguage::English << cut << cutDetail;
    }
    // Sets up one module record on port 3, makes the link fail in the row's way, runs the command
    // to its end, then checks the end of the exchange, the messages, the bytes on the line and the
    // state left behind.
    void linkFailureEndsTheExchange() {
        QFETCH(Failure, failure);
        QFETCH(bool, search);
        QFETCH(UiLanguage, language);
        QFETCH(QString, text);
        QFETCH(QString, detail);
        ProtocolRig rig(ExchangeTiming::Fast());
        // Set before the command runs, because the messages are compared in this language.
        rig.table.Language = language;
        rig.AddPort(3);
        rig.table.Current().ComPort = 3;
        rig.table.Current().CardNumber = 5;
        const QString reason = QStringLiteral("Resource temporarily unavailable");
        switch (failure) {
        case Failure::SettingRefused:
            rig.link.RefuseOpen(3);
            // The refusal alone only stops the open; this tells why. The device, the reason and
            // the parity setting given here are what the expected detail is made of, which is why
            // it names /dev/ttyUSB0 and not /dev/ttyT3.
            rig.link.OpenError = {PortOpenError::Kind::SettingRefused,
                                  QStringLiteral("/dev/ttyUSB0"),
                                  QStringLiteral("Unsupported operation"),
                                  QString(),
                                  0,
                                  LineSetting::Parity};
            break;
        case Failure::WriteFailed:
            // A limit of 0 is the failed write: the request is attempted, but none of its bytes is
            // taken.
            rig.link.CutWrites(0, reason);
            break;
        case Failure::WriteCutShort:
            rig.link.CutWrites(3, reason);
            break;
        case Failure::WriteCutShortLater:
            // The last argument makes the link tell the failure later instead of at once.
            rig.link.CutWrites(3, reason, true);
            break;
        }
        if (search)
            rig.commands.ProbeModules();
        else
            rig.commands.ModuleInfoReceive(rig.Current());
        // The command must be over before the checks, also where the failure is told later.
        rig.Finish();

        QCOMPARE(rig.engine.LastEnd(), ExchangeEnd::LinkFailed);
        const QString noModule = language == UiLanguage::Chinese
                                     ? QString::fromUtf8("没有发现模块。")
                                     : QString::fromUtf8("No module to be found.");
        // A search still closes with its own message that no module was found, so two messages are
        // expected there. The link failure comes first and only once.
        const QStringList expected = search ? QStringList{text, noModule} : QStringList{text};
        QCOMPARE(rig.window.MessageTexts(), expected);
        QCOMPARE(rig.window.Messages[0].Title, QStringLiteral("Error"));
        // Only the first detail is compared, as it belongs to the link failure in both kinds of
        // run.
        QCOMPARE(rig.window.Details.first(), detail);
        // What reached the line: nothing at other settings, else the bytes of one request that
        // the port took.
        const QList<QByteArray> reached = failure == Failure::SettingRefused ? QList<QByteArray>{}
                                          : failure == Failure::WriteFailed
                                              ? QList<QByteArray>{QByteArray()}
                                              : QList<QByteArray>{Hex("AA AA 03")};
        // A failed write still counts as one write with empty bytes, which differs from a refused
        // setting, where there is no write at all.
        QCOMPARE(rig.WrittenFrames(), reached);
        // One attempt, in a search as well: the failure is not retried with another open.
        QCOMPARE(rig.link.OpenAttempts(), 1);
        // Port 3 must not stay open after the failure, whether it was opened or refused.
        QCOMPARE(rig.link.OpenedPort(), int16_t(0));
        QVERIFY(!rig.engine.Busy());
        // The window must be usable again after the failure, just as the engine is no longer busy.
        QVERIFY(rig.window.IsEnabled(ControlId::TabStrip1));
        if (!search)
            QVERIFY(rig.window.IsEnabled(ControlId::cmdModuleInfoReceive));
    }
};

QTEST_GUILESS_MAIN(LinkFailureTest)
#include "tst_protocol_link_failure.moc"
