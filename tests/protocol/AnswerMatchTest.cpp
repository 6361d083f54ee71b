#include "tests/protocol/AnswerMatchTest.h"

#include <QTest>

#include "model/RecordImage.h"
#include "tests/protocol/ProtocolRig.h"

Q_DECLARE_METATYPE(FrameVerdict)

namespace {

enum Request { InfoRead, ChannelRead };

// The answers of card 5 and of card 4, channel blocks 1 and 2 and the information block.
const char* const kInfoOfCard5 = "05 41 00 00 D2 04 03 01";
const char* const kInfoOfCard4 = "04 41 00 00 2E 16 04 01";
const char* const kBlock1OfCard5 = "05 41 01 00 11 22 33 44";
const char* const kBlock2OfCard5 = "05 41 02 00 55 66 77 88";

} // namespace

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
    QTest::newRow("a late information answer, then the answer")
        << int(ChannelRead) << info5 + block1 << QList<V>{V::IgnoredBlock, V::Accepted}
        << QString();
    QTest::newRow("another card, then the answer")
        << int(InfoRead) << InfoAnswer(Hex(kInfoOfCard4)) + info5
        << QList<V>{V::IgnoredCard, V::Accepted} << QString();
    QTest::newRow("only another block")
        << int(ChannelRead) << block2 << QList<V>{V::IgnoredBlock, V::TimedOut}
        << QStringLiteral("No respond.");
    QTest::newRow("a short frame before the information answer")
        << int(InfoRead) << Hex("AA AA 02 01 41 42") + info5 << QList<V>{V::WrongN}
        << QStringLiteral("Return data fail.");
    QTest::newRow("a short frame before the channel answer")
        << int(ChannelRead) << Hex("AA AA 01 41 41") + block1 << QList<V>{V::WrongN}
        << QStringLiteral("Return data fail.");
    QTest::newRow("another block with a bad checksum")
        << int(ChannelRead) << block2.left(54) + char(block2[54] + 1) + block1
        << QList<V>{V::BadChecksum} << QStringLiteral("Return data fail.");
}

void AnswerMatchTest::framesBeforeTheAnswer() {
    QFETCH(int, request);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<FrameVerdict>, verdicts);
    QFETCH(QString, message);
    ProtocolRig rig(ExchangeTiming::Fast());
    rig.AddPort(1);
    ModuleRecord& record = rig.table.Current();
    record.ComPort = 1;
    record.CardNumber = 5;
    const QByteArray before = RecordToImage(record);
    const int16_t fifthBalance = record.Channels[4].Balance;
    rig.AnswerEveryWrite(bytes);
    if (request == InfoRead)
        rig.commands.ModuleInfoReceive(rig.Current());
    else
        rig.commands.ReceiveGroup(rig.Current(), 0);
    rig.Finish();

    QList<FrameVerdict> seen;
    for (const FrameEvent& event : rig.window.Frames) {
        if (event.Direction == FrameDirection::Received)
            seen.append(event.Verdict);
    }
    QCOMPARE(seen, verdicts);
    QCOMPARE(rig.window.MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(int(rig.link.Written.size()), 1);
    QCOMPARE(int(record.CardNumber), 5);
    // Nothing of a frame that was passed over or refused reaches the record.
    QCOMPARE(record.Channels[4].Balance, fifthBalance);
    if (!message.isEmpty())
        QCOMPARE(RecordToImage(record), before);
    else if (request == ChannelRead)
        QCOMPARE(int(record.Channels[0].Balance), 0x2211);
    else
        QCOMPARE(record.SerialNumber, 1234);
}
