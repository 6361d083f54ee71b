/*
 * Checks which received frames the protocol engine accepts, passes over or refuses while a request
 * waits for its answer. One test lets the link answer a write with prepared bytes and compares the
 * verdicts, the message, the number of writes and the record. The other feeds bytes in parts and
 * decides itself when the engine looks, to show that an answer is counted from its own start and
 * not from noise before it. Both set up card 5 on port 1, start one request and take an empty
 * expected message to mean success.
 */
#include "tests/protocol/AnswerMatchTest.h"

#include <QTest>

#include "model/RecordImage.h"
#include "tests/protocol/ProtocolRig.h"

Q_DECLARE_METATYPE(FrameVerdict)

namespace {

// The test tables store these in an int column, so rows write int(InfoRead) to match its type
// exactly.
enum Request { InfoRead, ChannelRead, ChannelWrite, Balancing };

// The answers of card 5 and of card 4, channel blocks 1 and 2 and the information block.
const char* const kInfoOfCard5 = "05 41 00 00 D2 04 03 01";
// 2E 16 is 5678, low byte first, so a serial number taken from the wrong card differs from the
// 1234 in D2 04.
const char* const kInfoOfCard4 = "04 41 00 00 2E 16 04 01";
// A payload begins with the card, the answer code and, for reads and writes, the block number.
// Code 41 answers a read, 42 a write and 44 a balance; block 0 is the module information.
const char* const kBlock1OfCard5 = "05 41 01 00 11 22 33 44";
const char* const kBlock2OfCard5 = "05 41 02 00 55 66 77 88";
// A write's answer of block 1, card 5 and card 4 (another block too).
const char* const kWrite1OfCard5 = "05 42 01 00 11 22 33 44";
const char* const kWrite2OfCard4 = "04 42 02 00 55 66 77 88";
// Balance answers (N = 6), of card 5 and of card 4.
const char* const kBalanceOfCard5 = "AA AA 06 05 44 00 09 FF FF 50";
// The last byte is the low byte of the sum over the six payload bytes: 04 + 44 + 00 + 09 + FF + FF
// = 0x24F gives 4F. The whole frame takes N + 4 = 10 bytes.
const char* const kBalanceOfCard4 = "AA AA 06 04 44 00 09 FF FF 4F";

void StartRequest(ProtocolRig& rig, int request) {
    switch (request) {
    case InfoRead:
        rig.commands.ModuleInfoReceive(rig.Current());
        break;
    case ChannelRead:
        // Groups count from 0 and channel blocks from 1, so group 0 is answered by block 1.
        rig.commands.ReceiveGroup(rig.Current(), 0);
        break;
    case ChannelWrite:
        rig.commands.SendGroup(rig.Current(), 0);
        break;
    case Balancing:
        rig.commands.Exchanges().Balance.StartBalance();
        break;
    }
}

// The port added to the rig and the record's ComPort must agree. The reference points into the
// rig's table, so it shows what an exchange stores and must not outlive the rig.
ModuleRecord& PrepareCard5(ProtocolRig& rig) {
    rig.AddPort(1);
    ModuleRecord& record = rig.table.Current();
    record.ComPort = 1;
    record.CardNumber = 5;
    return record;
}

// Keeps the order in which frames were judged and drops the events of sent frames. A time-out is
// reported as received too, which is why TimedOut appears in expected lists.
QList<FrameVerdict> ReceivedVerdicts(const ProtocolRig& rig) {
    QList<FrameVerdict> seen;
    for (const FrameEvent& event : rig.window.Frames) {
        if (event.Direction == FrameDirection::Received)
            seen.append(event.Verdict);
    }
    return seen;
}

} // namespace

// Two outcomes are kept apart here. An ignored frame leaves the request waiting, so the next frame
// is judged as well; a refused frame ends the exchange, so its verdict stands alone although a
// good answer follows.
void AnswerMatchTest::framesBeforeTheAnswer_data() {
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<FrameVerdict>>("verdicts");
    QTest::addColumn<QString>("message");

    const QByteArray info5 = InfoAnswer(Hex(kInfoOfCard5));
    const QByteArray block1 = InfoAnswer(Hex(kBlock1OfCard5));
    const QByteArray block2 = InfoAnswer(Hex(kBlock2OfCard5));
    using V = FrameVerdict;
    QTest::newRow("another block, then the answer")
        << int(ChannelRead) << block2 + block1 << QList<V>{V::IgnoredBlock, V::Accepted}
        << QString();
    // The information answer has the read's own code 41 and differs only in its block, 0 and not
    // 1, hence IgnoredBlock.
    QTest::newRow("a late information answer, then the answer")
        << int(ChannelRead) << info5 + block1 << QList<V>{V::IgnoredBlock, V::Accepted}
        << QString();
    QTest::newRow("another card, then the answer")
        << int(InfoRead) << InfoAnswer(Hex(kInfoOfCard4)) + info5
        << QList<V>{V::IgnoredCard, V::Accepted} << QString();
    QTest::newRow("only another block")
        << int(ChannelRead) << block2 << QList<V>{V::IgnoredBlock, V::TimedOut}
        << QStringLiteral("No respond.");
    // The checksum is right (01 + 41 = 42) and the card is 1, not 5, yet the verdict is WrongN:
    // the length is judged before the card.
    QTest::newRow("a short frame before the information answer")
        << int(InfoRead) << Hex("AA AA 02 01 41 42") + info5 << QList<V>{V::WrongN}
        << QStringLiteral("Return data fail.");
    QTest::newRow("a short frame before the channel answer")
        << int(ChannelRead) << Hex("AA AA 01 41 41") + block1 << QList<V>{V::WrongN}
        << QStringLiteral("Return data fail.");
    // Adding 1 to the last of the 55 bytes spoils the checksum even if it wraps from FF to 00. An
    // intact block 2 would be ignored, so the checksum has to be judged before the block number,
    // which may itself be damaged.
    QTest::newRow("another block with a bad checksum")
        << int(ChannelRead) << block2.left(54) + char(block2[54] + 1) + block1
        << QList<V>{V::BadChecksum} << QStringLiteral("Return data fail.");

    const QByteArray write1 = InfoAnswer(Hex(kWrite1OfCard5));
    const QByteArray balance5 = Hex(kBalanceOfCard5);
    const QString fail = QStringLiteral("Return data fail.");
    QTest::newRow("a write's answer while a read waits, then the answer")
        << int(ChannelRead) << write1 + block1 << QList<V>{V::IgnoredRequest, V::Accepted}
        << QString();
    // A write expects code 42, so the 41 rules this frame out before its block counts.
    QTest::newRow("an information answer while a write of block 1 waits, then the answer")
        << int(ChannelWrite) << info5 + write1 << QList<V>{V::IgnoredRequest, V::Accepted}
        << QString();
    QTest::newRow("only a write's answer while a read waits")
        << int(ChannelRead) << write1 << QList<V>{V::IgnoredRequest, V::TimedOut}
        << QStringLiteral("No respond.");
    QTest::newRow("another card's write answer of another block: the card first")
        << int(ChannelRead) << InfoAnswer(Hex(kWrite2OfCard4)) + block1
        << QList<V>{V::IgnoredCard, V::Accepted} << QString();
    QTest::newRow("a beckon's answer while a read waits")
        << int(InfoRead) << InfoAnswer(Hex("05 40 00 00 2E 16 04 01")) + info5
        << QList<V>{V::IgnoredRequest, V::Accepted} << QString();
    // N = 6 is the right length for code 44, so this short frame is passed over and not refused as
    // WrongN.
    QTest::newRow("a balance answer while a read waits")
        << int(InfoRead) << balance5 + info5 << QList<V>{V::IgnoredRequest, V::Accepted}
        << QString();
    QTest::newRow("a data answer while the balance waits")
        << int(Balancing) << info5 + balance5 << QList<V>{V::IgnoredRequest, V::Accepted}
        << QString();
    QTest::newRow("another card's balance answer")
        << int(Balancing) << Hex(kBalanceOfCard4) + balance5
        << QList<V>{V::IgnoredCard, V::Accepted} << QString();
    // A code that answers no request: the read's own code, the request's bytes themselves.
    QTest::newRow("the read's code echoed in a whole frame")
        << int(InfoRead) << InfoAnswer(Hex("05 11 00 00 D2 04 03 01")) + info5
        << QList<V>{V::WrongCode} << fail;
    // Code 11 belongs to a request and to no answer. The frame has only 7 bytes and a right
    // checksum (05 + 11 + 00 = 16), and the code alone gets it refused.
    QTest::newRow("the read request coming back before the answer")
        << int(InfoRead) << Hex("AA AA 03 05 11 00 16") + info5 << QList<V>{V::WrongCode} << fail;
    QTest::newRow("the write request coming back before the answer")
        << int(ChannelWrite) << InfoAnswer(Hex("05 12 01 00 11 22 33 44")) + write1
        << QList<V>{V::WrongCode} << fail;
    QTest::newRow("the balance request coming back before the answer")
        << int(Balancing) << Hex("AA AA 06 05 14 00 09 FF FF 20") + balance5
        << QList<V>{V::WrongCode} << fail;
    QTest::newRow("a write's answer with a bad checksum while a read waits")
        << int(ChannelRead) << write1.left(54) + char(write1[54] + 1) + block1
        << QList<V>{V::BadChecksum} << fail;
}

void AnswerMatchTest::framesBeforeTheAnswer() {
    QFETCH(int, request);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<FrameVerdict>, verdicts);
    QFETCH(QString, message);
    ProtocolRig rig(ExchangeTiming::Fast());
    ModuleRecord& record = PrepareCard5(rig);
    // Taken after port and card are set, so the later comparison shows just what the exchange
    // changed.
    const QByteArray before = RecordToImage(record);
    // Once an accepted answer has changed the record, whole images can no longer be compared, so
    // this one field is watched instead.
    const int16_t fifthBalance = record.Channels[4].Balance;
    rig.AnswerEveryWrite(bytes);
    StartRequest(rig, request);
    rig.Finish();

    QCOMPARE(ReceivedVerdicts(rig), verdicts);
    QCOMPARE(rig.window.MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    // A single write means that neither an ignored nor a refused frame makes the engine send the
    // request again.
    QCOMPARE(int(rig.link.Written.size()), 1);
    QCOMPARE(rig.engine.LastSucceeded(), message.isEmpty());
    QCOMPARE(int(record.CardNumber), 5);
    // Nothing of a frame that was passed over or refused reaches the record.
    QCOMPARE(record.Channels[4].Balance, fifthBalance);
    // A balance leaves the record as it was even on success. The last branch serves channel reads
    // and writes alike, because a write's answer is stored too: 11 22 becomes 0x2211.
    if (!message.isEmpty() || request == Balancing)
        QCOMPARE(RecordToImage(record), before);
    else if (request == InfoRead)
        QCOMPARE(record.SerialNumber, 1234);
    else
        QCOMPARE(int(record.Channels[0].Balance), 0x2211);
}

// A data answer takes 55 bytes and a balance answer 10. Several rows add noise so that this many
// bytes are in before the answer itself is whole; counting from the first byte would judge them
// too early.
void AnswerMatchTest::countedFromItsStart_data() {
    QTest::addColumn<bool>("lineRate");
    QTest::addColumn<int>("request");
    // Each part lands, then the engine looks, as its poll tick or the arrival of bytes makes it;
    // all parts but the last leave the exchange waiting.
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<QList<FrameVerdict>>("verdicts");
    QTest::addColumn<QString>("message");

    using V = FrameVerdict;
    using Parts = QList<QByteArray>;
    const QByteArray info5 = InfoAnswer(Hex(kInfoOfCard5));
    const QByteArray balance5 = Hex(kBalanceOfCard5);
    const QString fail = QStringLiteral("Return data fail.");
    for (const bool lineRate : {false, true}) {
        const char* const mode = lineRate ? "line rate" : "poll tick";
        const auto row = [mode](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", mode, name);
        };
        row("noise 00 13, then the answer")
            << lineRate << int(InfoRead) << Parts{Hex("00 13") + info5} << QList<V>{V::Accepted}
            << QString();
        // The first part brings 2 + 53 = 55 bytes, but the answer still lacks its last two.
        row("55 bytes with the noise, the answer not yet whole")
            << lineRate << int(InfoRead) << Parts{Hex("00 13") + info5.left(53), info5.mid(53)}
            << QList<V>{V::Accepted} << QString();
        // The second part ends in a single AA, which has to be kept as a possible start until the
        // next AA arrives.
        row("noise in parts, the answer's first byte alone")
            << lineRate << int(InfoRead) << Parts{Hex("00"), Hex("13 AA"), info5.mid(1)}
            << QList<V>{V::Accepted} << QString();
        // 56 bytes arrive, more than a whole frame, yet the answer has 54 of its 55. That is a
        // time-out and not a refusal.
        row("noise and an answer one byte short")
            << lineRate << int(InfoRead) << Parts{Hex("00 13") + info5.left(54)}
            << QList<V>{V::TimedOut} << QStringLiteral("No respond.");
        row("noise 00 13, then the balance answer")
            << lineRate << int(Balancing) << Parts{Hex("00 13") + balance5.left(8), balance5.mid(8)}
            << QList<V>{V::Accepted} << QString();
        // Once the balance answer is passed over, the 00 behind it is noise again and counting
        // starts anew at the next AA AA.
        row("another request's answer behind noise, then the answer")
            << lineRate << int(InfoRead)
            << Parts{Hex("00 13") + balance5 + Hex("00"), info5.left(54), info5.mid(54)}
            << QList<V>{V::IgnoredRequest, V::Accepted} << QString();
        // The start check fails at the first 0xAA: rejected as soon as 55 bytes are in, counted
        // from the first byte, though a good frame follows and is not yet whole.
        row("55 AA 00 before the answer")
            << lineRate << int(InfoRead) << Parts{Hex("55 AA 00") + info5.left(52)}
            << QList<V>{V::NoStart} << fail;
        // A lone 0xAA of noise right before the answer is taken for its start, with 0xAA as N:
        // rejected (too long) once 55 bytes from it are in.
        row("a lone AA of noise before the answer")
            << lineRate << int(InfoRead) << Parts{Hex("AA") + info5.left(54)} << QList<V>{V::Short}
            << fail;
        // Pure noise is refused as soon as 55 bytes are in, without waiting for the time-out.
        row("noise without a start")
            << lineRate << int(InfoRead) << Parts{QByteArray(55, char(0x13))}
            << QList<V>{V::NoStart} << fail;
    }
}

void AnswerMatchTest::countedFromItsStart() {
    QFETCH(bool, lineRate);
    QFETCH(int, request);
    QFETCH(QList<QByteArray>, parts);
    QFETCH(QList<FrameVerdict>, verdicts);
    QFETCH(QString, message);
    // No tick and no time-out comes by itself: the test says when the engine looks.
    ProtocolRig rig(ExchangeTiming{600000, 600000, 600000, 600000, 300});
    PrepareCard5(rig);
    rig.engine.SetLineRate(lineRate);
    StartRequest(rig, request);
    QCOMPARE(int(rig.link.Written.size()), 1);
    for (int i = 0; i < parts.size(); ++i) {
        rig.link.QueueBytes(parts[i]);
        // At line rate the engine reads on the arrival notice, so the event loop must run until
        // the link is empty. In the other mode the engine looks when PollTick is called.
        if (lineRate)
            QTRY_VERIFY(rig.link.BytesWaiting() == 0); // the arrival notice: the engine read them
        else
            rig.engine.PollTick();
        if (i + 1 < parts.size())
            QVERIFY2(rig.engine.ExchangeInFlight() && !rig.engine.ExchangeFailed(),
                     qPrintable(QStringLiteral("ended after part %1").arg(i + 1)));
    }
    // Reached with the request still waiting when the last part leaves the answer incomplete; the
    // time-out is then fired by hand.
    if (rig.engine.ExchangeInFlight() && !rig.engine.ExchangeFailed())
        rig.engine.TimeoutTick();
    rig.Finish();

    QCOMPARE(ReceivedVerdicts(rig), verdicts);
    QCOMPARE(rig.window.MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(rig.engine.LastSucceeded(), message.isEmpty());
    // The verdict alone does not prove that the right bytes were cut out behind the noise; the
    // serial number does.
    if (request == InfoRead && message.isEmpty())
        QCOMPARE(rig.table.Current().SerialNumber, 1234);
}
