// What a user reads beside a request that the port did not take: the device, how much of the
// request went, and the system's words, in both languages.
#include <QTest>

#include "protocol/PortWriteDetail.h"

// Feeds hand-made PortWriteError values to PortWriteDetail and compares the complete text, so no
// port is written to. detail_data() varies kind, device, reason and language, while detail() runs
// once per row and adds byte counts that are the same for all of them. The rows therefore show
// that the kind of failure, not the counts, selects the wording.
class PortWriteDetailTest : public QObject {
    Q_OBJECT

private slots:
    void detail_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("detail");
        using K = PortWriteError::Kind;
        // Decodes the texts as UTF-8, which the Chinese rows need, and passes the kind as int for
        // detail() to cast back.
        const auto row = [](const char* name, K kind, const char* device, const char* reason,
                            UiLanguage language, const char* detail) {
            QTest::newRow(name) << int(kind) << QString::fromUtf8(device)
                                << QString::fromUtf8(reason) << language
                                << QString::fromUtf8(detail);
        };
        row("nothing failed", K::None, "/dev/ttyUSB0", "", UiLanguage::English, "");
        // Without a device the text is empty, even though the write failed and a reason is given.
        row("no device", K::Failed, "", "Resource busy", UiLanguage::English, "");
        row("none written", K::Failed, "/dev/ttyUSB0", "", UiLanguage::English,
            "/dev/ttyUSB0: none of the 7 bytes was written.");
        row("none written, Chinese", K::Failed, "/dev/ttyUSB0", "", UiLanguage::Chinese,
            "/dev/ttyUSB0：7个字节一个也没有写入。");
        row("none written, with the reason", K::Failed, "/dev/ttyUSB0", "Resource busy",
            UiLanguage::English, "/dev/ttyUSB0: none of the 7 bytes was written: Resource busy.");
        row("none written, with the reason, Chinese", K::Failed, "/dev/ttyUSB0", "Resource busy",
            UiLanguage::Chinese, "/dev/ttyUSB0：7个字节一个也没有写入：Resource busy。");
        row("cut short", K::CutShort, "/dev/ttyUSB0", "", UiLanguage::English,
            "/dev/ttyUSB0: 3 of 7 bytes written.");
        // The Chinese sentence names the total first, 7 and then 3, so the two numbers swap places
        // between the languages.
        row("cut short, Chinese", K::CutShort, "/dev/ttyUSB0", "", UiLanguage::Chinese,
            "/dev/ttyUSB0：7个字节只写入了3个。");
        // The reason's own full stop ends the sentence; a second one is not added.
        row("cut short, a reason with its full stop", K::CutShort, "/dev/ttyUSB0", "Busy.",
            UiLanguage::English, "/dev/ttyUSB0: 3 of 7 bytes written: Busy.");
        row("cut short, a Chinese reason with its full stop", K::CutShort, "/dev/ttyUSB0", "忙。",
            UiLanguage::Chinese, "/dev/ttyUSB0：7个字节只写入了3个：忙。");
    }
    void detail() {
        QFETCH(int, kind);
        QFETCH(QString, device);
        QFETCH(QString, reason);
        QFETCH(UiLanguage, language);
        QFETCH(QString, detail);
        PortWriteError error;
        error.What = PortWriteError::Kind(kind);
        error.Device = device;
        error.Reason = reason;
        // Fixed for all rows: CutShort reports "3 of 7", while Failed says that none of the 7 was
        // written and ignores the 3.
        error.Written = 3;
        error.Wanted = 7;
        QCOMPARE(PortWriteDetail(error, language), detail);
    }
};

QTEST_GUILESS_MAIN(PortWriteDetailTest)
#include "tst_protocol_port_write_detail.moc"
