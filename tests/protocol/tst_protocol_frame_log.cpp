// The frame log's line, as text and as CSV: every column written out, for requests, answers and
// time-outs. The command line's log and the window's saved log both write it.
#include <QTest>
#include <QTimeZone>

#include "protocol/FrameLogLine.h"

// The slots come in pairs: Qt Test calls `lines` once per row of `lines_data` and `commandNames`
// once per row of `commandNames_data`. A row's columns are fetched by name, so the names in both
// halves of a pair must agree.
class FrameLogLineTest : public QObject {
    Q_OBJECT
private slots:
    // The events build on each other by copy: `answer`, `write` and `odd` start from `request`,
    // and `silence` starts from `answer`. A field changed in an earlier event therefore changes
    // the expected text of later rows too, and the order of the blocks matters.
    void lines_data() {
        QTest::addColumn<FrameEvent>("event");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("csv");
        // A fixed offset of 3600 seconds, written as +01:00, so the expected text does not depend
        // on the time zone of the machine.
        const QDateTime paris(QDate(2025, 3, 4), QTime(10, 15, 2, 117), QTimeZone(3600));
        // UTC is written as Z instead of an offset. The 5 milliseconds check the padding to three
        // digits: 59.005.
        const QDateTime utc(QDate(2025, 3, 4), QTime(23, 59, 59, 5), QTimeZone::utc());

        // Direction and Verdict are left unset here, so the expected "tx" and "sent" also rest on
        // the defaults of `FrameEvent`.
        FrameEvent request;
        request.WallClock = paris;
        // This number does not appear in the expected line: the port column holds the name passed
        // beside the event.
        request.Port = 3;
        request.Bytes = QByteArray::fromHex("AAAA0305110219");
        request.Code = 0x11;
        request.Block = 2;
        request.Card = 5;
        QTest::newRow("read request")
            << request << "/dev/ttyUSB0"
            << "2025-03-04T10:15:02.117+01:00\t/dev/ttyUSB0\tcard 5\ttx\tread block 2\t"
               "AA AA 03 05 11 02 19\tsent"
            << "2025-03-04T10:15:02.117+01:00,/dev/ttyUSB0,card 5,tx,read block 2,"
               "AA AA 03 05 11 02 19,sent";

        // The code, block and card of the request stay, so the answer is still logged as "read
        // block 2" although its own bytes carry 41 and 02.
        FrameEvent answer = request;
        answer.WallClock = utc;
        answer.Direction = FrameDirection::Received;
        answer.Bytes = QByteArray::fromHex("AAAA3305410200");
        answer.Verdict = FrameVerdict::BadChecksum;
        QTest::newRow("rejected answer")
            << answer << "COM4"
            << "2025-03-04T23:59:59.005Z\tCOM4\tcard 5\trx\tread block 2\tAA AA 33 05 41 02 00\t"
               "rejected: bad checksum"
            << "2025-03-04T23:59:59.005Z,COM4,card 5,rx,read block 2,AA AA 33 05 41 02 00,"
               "rejected: bad checksum";

        FrameEvent silence = answer;
        // Without bytes the column holds "-", in the text and in the CSV alike, so no field is
        // left empty.
        silence.Bytes.clear();
        silence.Verdict = FrameVerdict::TimedOut;
        QTest::newRow("time-out without bytes")
            << silence << "COM4"
            << "2025-03-04T23:59:59.005Z\tCOM4\tcard 5\trx\tread block 2\t-\ttime-out"
            << "2025-03-04T23:59:59.005Z,COM4,card 5,rx,read block 2,-,time-out";

        FrameEvent write = request;
        write.Code = 0x12;
        write.Block = 0;
        // The highest value of a byte is written as a plain number, "card 255", with no wording of
        // its own.
        write.Card = 255;
        write.Bytes = QByteArray::fromHex("AAAA33FF12");
        QTest::newRow("write to every module")
            << write << "/dev/pts/2"
            << "2025-03-04T10:15:02.117+01:00\t/dev/pts/2\tcard 255\ttx\twrite block 0\t"
               "AA AA 33 FF 12\tsent"
            << "2025-03-04T10:15:02.117+01:00,/dev/pts/2,card 255,tx,write block 0,"
               "AA AA 33 FF 12,sent";

        FrameEvent odd = request;
        // A code without a name is written as "code" and its two hex digits in capitals, and the
        // block still follows.
        odd.Code = 0x3C;
        odd.Direction = FrameDirection::Received;
        odd.Verdict = FrameVerdict::Accepted;
        QTest::newRow("unknown code")
            << odd << "/dev/pts/2"
            << "2025-03-04T10:15:02.117+01:00\t/dev/pts/2\tcard 5\trx\tcode 3C block 2\t"
               "AA AA 03 05 11 02 19\taccepted"
            << "2025-03-04T10:15:02.117+01:00,/dev/pts/2,card 5,rx,code 3C block 2,"
               "AA AA 03 05 11 02 19,accepted";
        // A field with a comma or a quote goes in quotes in CSV, its quotes doubled.
        QTest::newRow("port name to quote")
            << odd << "bus \"A\",2"
            << "2025-03-04T10:15:02.117+01:00\tbus \"A\",2\tcard 5\trx\tcode 3C block 2\t"
               "AA AA 03 05 11 02 19\taccepted"
            << "2025-03-04T10:15:02.117+01:00,\"bus \"\"A\"\",2\",card 5,rx,code 3C block 2,"
               "AA AA 03 05 11 02 19,accepted";
    }
    void lines() {
        QFETCH(FrameEvent, event);
        QFETCH(QString, port);
        QFETCH(QString, line);
        QFETCH(QString, csv);
        QCOMPARE(FrameLogLine(event, port), line);
        QCOMPARE(FrameLogCsvLine(event, port), csv);
    }
    void csvHeader() {
        // The seven names stand in the order of the seven fields in the CSV rows above; a column
        // added or moved has to change in both.
        QCOMPARE(FrameLogCsvHeader(),
                 QStringLiteral("time,port,card,direction,command,bytes,verdict"));
    }

    void commandNames_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("beckon") << 0x10 << "beckon block 7";
        QTest::newRow("read") << 0x11 << "read block 7";
        QTest::newRow("write") << 0x12 << "write block 7";
        QTest::newRow("balance") << 0x14 << "balance block 7";
        // 0A checks that a code below 10 hex keeps its leading zero.
        QTest::newRow("other") << 0x0A << "code 0A block 7";
    }
    void commandNames() {
        QFETCH(int, code);
        QFETCH(QString, text);
        // The column is an int, so the code is narrowed to a byte here; the rows' values all fit.
        QCOMPARE(FrameCommandText(uint8_t(code), 7), text);
    }
};

QTEST_GUILESS_MAIN(FrameLogLineTest)
#include "tst_protocol_frame_log.moc"
