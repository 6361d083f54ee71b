/*
 * Provokes a refusal or failure through a test rig, then compares the message box that the rig
 * recorded, its text and its detail apart, with the exact wording expected. The exchange, number
 * and balance tests take their inputs and wording from data tables; the save and open tests build
 * the failing path themselves. Every run makes its own rig, so no record or message carries over
 * from one row or test to the next.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "tests/ui/ChannelGridRig.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"

// What the message boxes add to their text as detail, for the person to act on: where a failed
// exchange went, the values a refused number may take, the file and the reason of a failed save.
// The texts of the boxes stay as they are.
class MessageDetailsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: it calls the _data slot first, then runs its partner once for
    // each row. A column's name and type must match the QFETCH that reads it.
    void failedExchangeSaysWhere_data();
    void failedExchangeSaysWhere();
    void refusedNumberSaysWhatIsAllowed_data();
    void refusedNumberSaysWhatIsAllowed();
    void refusedBalanceSaysItsVersion_data();
    void refusedBalanceSaysItsVersion();
    void failedSaveNamesFileAndReason();
    void failedOpenNamesFileAndReason();
};

void MessageDetailsTest::failedExchangeSaysWhere_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::newRow("English") << kEnglish << "No respond."
                             << "Port: ttyT1\nCard: 2\nRequest: read, module information (block 0)";
    QTest::newRow("Chinese") << kSimplified << QString::fromUtf8("通讯失败，没有响应。")
                             << QString::fromUtf8(
                                    "串口：ttyT1\n卡号：2\n请求：读取，模块信息（块 0）");
}

void MessageDetailsTest::failedExchangeSaysWhere() {
    QFETCH(int, lcid);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    WindowRig rig(lcid);
    SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
    bus.AddModule(2, 2);
    BusFault silent;
    silent.Kind = FaultKind::NoAnswer;
    bus.AddFault(silent);
    rig.window.Load();
    // The expected detail says "Card: 2", so the current module gets that number before the click
    // sends the request.
    rig.table.Current().CardNumber = 2;
    rig.Find<QPushButton>("cmdModuleInfoReceive")->click();
    // The click may return while the exchange is still waiting for its answer, so this runs the
    // event loop for up to 10 s until the engine is idle.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 10000);
    // A failed QCOMPARE leaves the test, so the size check also keeps seen[0] from reading an
    // empty list.
    QCOMPARE(rig.answerer.seen.size(), 1);
    QCOMPARE(rig.answerer.seen[0].Text, text);
    QCOMPARE(rig.answerer.seen[0].Detail, detail);
}

void MessageDetailsTest::refusedNumberSaysWhatIsAllowed_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::newRow("version") << kEnglish << "txtVer"
                             << "300"
                             << "Input data error."
                             << "Allowed: 0 .. 255.";
    // One above the limit, as is 256 in the next row; the 300 above lies well past 255.
    QTest::newRow("serial number") << kEnglish << "txtModuleNumber"
                                   << "65536"
                                   << "Input data error."
                                   << "Allowed: 0 .. 65535.";
    QTest::newRow("version, Chinese")
        << kSimplified << "txtVer"
        << "256" << QString::fromUtf8("输入数据错误") << QString::fromUtf8("允许范围：0 .. 255。");
}

void MessageDetailsTest::refusedNumberSaysWhatIsAllowed() {
    QFETCH(int, lcid);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    WindowRig rig(lcid);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    // No Return is sent and no focus moves, so the changed text alone has to bring the refusal.
    rig.Find<QLineEdit>(box)->setText(typed);
    QTRY_COMPARE_WITH_TIMEOUT(rig.answerer.seen.size(), 1, 5000);
    QCOMPARE(rig.answerer.seen[0].Text, text);
    QCOMPARE(rig.answerer.seen[0].Detail, detail);
}

void MessageDetailsTest::refusedBalanceSaysItsVersion_data() {
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("detail");
    QTest::newRow("version 14") << 1 << 14 << "1024"
                                << "Allowed: 0 .. 1023 for version 14.";
    // The detail names the module here, while the row above names the version alone.
    QTest::newRow("RX-920 of version 41") << 6 << 41 << "256"
                                          << "Allowed: 0 .. 255 for the RX-920 of version 41.";
}

void MessageDetailsTest::refusedBalanceSaysItsVersion() {
    QFETCH(int, typeCode);
    QFETCH(int, version);
    QFETCH(QString, refused);
    QFETCH(QString, detail);
    ChannelGridRig rig(kEnglish);
    ModuleRecord& record = rig.Record();
    // The columns are int, so the values are narrowed here; a row must stay within 0 .. 255 or the
    // record silently gets another number.
    record.TypeCode = uint8_t(typeCode);
    record.ChannelCount = 8;
    record.BalanceType = 1;
    record.Version = uint8_t(version);
    // The record is filled in before the grid is rebuilt, so that the rebuild finds the final
    // type, version and channel count.
    rig.Rebuild();
    QVERIFY(rig.Ready());
    rig.DoubleClick(2, 2); // the balance of the second channel
    QVERIFY(rig.Box().hasFocus());
    // The keys arrive one at a time: 1, 10 and 102 are within 0 .. 1023, and only the last digit,
    // making 1024, goes past it. That is why a single message is expected.
    QTest::keyClicks(&rig.Box(), refused);
    QTRY_COMPARE(rig.script.messages, QStringList({"Input data error."}));
    QCOMPARE(rig.script.details, QStringList{detail});
}

void MessageDetailsTest::failedSaveNamesFileAndReason() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    // A folder stands where the file should be; the user's data folder cannot be made.
    const QString path = rig.folder.filePath(QStringLiteral("TestConfig.cfg"));
    QVERIFY(QDir().mkpath(path));
    rig.window.Config().SetDefaultPath(path);
    QFile blocker(rig.folder.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The blocker is a plain file, so no folder can be made beneath it, whatever rights the user
    // running the test has.
    rig.window.Config().SetFallbackFolder(blocker.fileName() + QStringLiteral("/Tarvex"));
    rig.Find<QAction>("MnuFile_Save")->trigger();
    QCOMPARE(rig.answerer.Texts(), QStringList{QStringLiteral("Open configure file fail!")});
    const QString native = QDir::toNativeSeparators(path);
    // The file line has native separators, the reason the path as it was set; the two differ where
    // the native separator is a backslash. Passing both to one arg call keeps a percent sign in
    // the first path from being taken as a place marker.
    QCOMPARE(rig.answerer.seen[0].Detail,
             QStringLiteral("File: %1\nReason: %2 is a folder").arg(native, path));
}

void MessageDetailsTest::failedOpenNamesFileAndReason() {
    WindowRig rig(kSimplified);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    const QString path = rig.folder.filePath(QStringLiteral("gone.cfg"));
    // Nothing creates gone.cfg in the rig's folder, so the open fails; both the false result and
    // the message box are checked.
    QVERIFY(!rig.window.Config().OpenConfigFile(path));
    QCOMPARE(rig.answerer.Texts(), QStringList{QString::fromUtf8("打开配置文件操作失败!")});
    QCOMPARE(rig.answerer.seen[0].Detail,
             QString::fromUtf8("文件：%1\n原因：文件不存在").arg(QDir::toNativeSeparators(path)));
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class, for the program to link.
QTEST_MAIN(MessageDetailsTest)
#include "tst_ui_message_details.moc"
