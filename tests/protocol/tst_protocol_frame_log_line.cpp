/*
 * Checks how one frame event is written as a line of text and as a line of CSV, and what the CSV
 * header says. Each row of `lines_data` builds its event through the helper `Event` and gives both
 * expected strings; `lines` then formats that same event twice, once per format. All the rows
 * share one fixed time, so they differ only in port, card, direction, command, bytes and verdict.
 */
#include <QtTest>

#include "protocol/FrameLogLine.h"

// The line of the frame log, which the window's saved log and the command line's log share.
class FrameLogLineTest : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void csvHeader();
};

namespace {

// Takes port and card as plain ints and narrows them to the event's own types, so a row must stay
// within 16 signed bits for the port and 0 to 255 for the card.
FrameEvent Event(int port, int card, FrameDirection direction, uint8_t code, uint8_t block,
                 const QByteArray& bytes, FrameVerdict verdict) {
    FrameEvent event;
    // No time zone is given, so this is local time and the expected text ends at the milliseconds,
    // without an offset or Z: 42 becomes .042.
    event.WallClock = QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7, 42));
    event.Port = int16_t(port);
    event.Card = uint8_t(card);
    event.Direction = direction;
    event.Code = code;
    event.Block = block;
    event.Bytes = bytes;
    event.Verdict = verdict;
    return event;
}

} // namespace

void FrameLogLineTest::lines_data() {
    QTest::addColumn<FrameEvent>("event");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("csv");
    QTest::newRow("request") << Event(3, 5, FrameDirection::Sent, 0x03, 0x00,
                                      QByteArray::fromHex("aaaa0500030008"), FrameVerdict::Sent)
                             << "2026-03-09T14:05:07.042  port 3  card 5  sent  03/00  "
                                "AA AA 05 00 03 00 08  sent"
                             << "2026-03-09T14:05:07.042,3,5,sent,03/00,AA AA 05 00 03 00 08,sent";
    // Port and card are decimal while code and block are two hex digits each: card 200 stays 200,
    // and block 0x1F gives 0C/1F.
    QTest::newRow("accepted answer")
        << Event(12, 200, FrameDirection::Received, 0x0C, 0x1F, QByteArray::fromHex("aaaa3c1ffe"),
                 FrameVerdict::Accepted)
        << "2026-03-09T14:05:07.042  port 12  card 200  received  0C/1F  AA AA 3C 1F FE  accepted"
        << "2026-03-09T14:05:07.042,12,200,received,0C/1F,AA AA 3C 1F FE,accepted";
    QTest::newRow("rejected answer")
        << Event(1, 0, FrameDirection::Received, 0x03, 0x02, QByteArray::fromHex("aa01"),
                 FrameVerdict::BadChecksum)
        << "2026-03-09T14:05:07.042  port 1  card 0  received  03/02  AA 01  rejected: bad checksum"
        << "2026-03-09T14:05:07.042,1,0,received,03/02,AA 01,rejected: bad checksum";
    // Empty bytes differ between the formats: the text shows "-", the CSV leaves the field empty,
    // hence the two commas before "time-out".
    QTest::newRow("time-out without bytes")
        << Event(2, 9, FrameDirection::Received, 0x03, 0x04, QByteArray(), FrameVerdict::TimedOut)
        << "2026-03-09T14:05:07.042  port 2  card 9  received  03/04  -  time-out"
        << "2026-03-09T14:05:07.042,2,9,received,03/04,,time-out";
}

void FrameLogLineTest::lines() {
    QFETCH(FrameEvent, event);
    QFETCH(QString, text);
    QFETCH(QString, csv);
    QCOMPARE(FrameLogLine(event, FrameLogFormat::Text), text);
    QCOMPARE(FrameLogLine(event, FrameLogFormat::Csv), csv);
}

void FrameLogLineTest::csvHeader() {
    QCOMPARE(FrameLogCsvHeader(),
             QStringLiteral("time,port,card,direction,command/block,bytes,verdict"));
}

QTEST_GUILESS_MAIN(FrameLogLineTest)
#include "tst_protocol_frame_log_line.moc"
