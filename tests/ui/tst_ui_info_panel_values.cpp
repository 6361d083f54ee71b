// What the information panel shows is what the record holds: a code beyond its list shows as
// "Unknown" and stays the code it is, a refused number gives way to the stored one when the box
// is left, and the module's answer to the page's own Read is what the panel then shows.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "model/ConfigFile.h"
#include "sim/BusFault.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"

namespace {

// Keys and focus changes only work as a user would see them once the window is active, so tests
// that type or leave a box call this after Load. A QVERIFY that fails here returns from this
// helper alone: the test is marked as failed, but its body still runs on.
void ShowActive(WindowRig& rig) {
    rig.window.show();
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
}

// The record's field behind each option box, named here rather than taken from the panel.
uint8_t& FieldOf(ModuleRecord& record, const QString& box) {
    // Pointers to members let one table serve any record, and the reference handed back is used
    // both to plant a code and to read it again. A name without a row gives a null member pointer,
    // which must not be applied to a record, so a new option box needs its row here first.
    static const QHash<QString, uint8_t ModuleRecord::*> fields = {
        {"cmbModuleType", &ModuleRecord::TypeCode},
        {"cmbExcitationType", &ModuleRecord::ExcitationType},
        {"cmbBalanceType", &ModuleRecord::BalanceType},
        {"cmbACType", &ModuleRecord::ACType},
        {"cmbGainType", &ModuleRecord::GainType},
        {"cmbFilterType", &ModuleRecord::FilterType},
        {"cmbHoldType", &ModuleRecord::HoldType},
        {"cmbZeroType", &ModuleRecord::ZeroType},
        {"cmbAdjustType", &ModuleRecord::AdjustType},
        {"cmbIntegral", &ModuleRecord::IntegralType},
    };
    // The call binds tighter than the member-pointer operator, so the lookup comes first and its
    // result is then applied to the record.
    return record.*fields.value(box);
}

} // namespace

// Each test builds its own WindowRig, so no record, message or focus passes from one row to the
// next. The slots ending in _data supply the rows that the slot of the same name fetches by column
// name.
class InfoPanelValuesTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names a box, a code and the second field that must show the same text. The code
    // travels as an int and is narrowed to uint8_t in the test, so a row must stay within 0 to
    // 255: 256 would be stored as 0 and test something else.
    void codeBeyondItsListIsShownNotStored_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("mirror");
        QTest::newRow("type 200") << "cmbModuleType" << 200 << "txtModulePar_0";
        QTest::newRow("excitation 6") << "cmbExcitationType" << 6 << "txtModulePar_4";
        QTest::newRow("balance 3") << "cmbBalanceType" << 3 << "txtModulePar_3";
        QTest::newRow("AC 9") << "cmbACType" << 9 << "txtModulePar_5";
        QTest::newRow("gain 12") << "cmbGainType" << 12 << "txtModulePar_11";
        QTest::newRow("filter 9") << "cmbFilterType" << 9 << "txtModulePar_6";
        QTest::newRow("hold 4") << "cmbHoldType" << 4 << "txtModulePar_7";
        QTest::newRow("zero 7") << "cmbZeroType" << 7 << "txtModulePar_8";
        QTest::newRow("adjust 5") << "cmbAdjustType" << 5 << "txtModulePar_9";
        QTest::newRow("integral 255") << "cmbIntegral" << 255 << "txtModulePar_10";
    }

    void codeBeyondItsListIsShownNotStored() {
        QFETCH(QString, box);
        QFETCH(int, code);
        QFETCH(QString, mirror);
        WindowRig rig(kEnglish);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        // The code goes straight into the record, past the widgets, and FillInfoPanel then carries
        // it to the panel.
        FieldOf(rig.table.Current(), box) = uint8_t(code);
        rig.window.Bridge().FillInfoPanel();
        QCOMPARE(rig.Find<QComboBox>(box)->currentText(), QStringLiteral("Unknown"));
        QCOMPARE(rig.Find<QLineEdit>(mirror)->text(), QStringLiteral("Unknown"));
        // Read again after the fill, because setting the box to "Unknown" could itself count as an
        // edit and write another code back. The cast makes a failure print a number and not a
        // character.
        QCOMPARE(int(FieldOf(rig.table.Current(), box)), code);
    }

    // A file opened and saved again keeps its codes, and the write it shows the preview of
    // carries them.
    void fileKeepsItsCodesThroughTheWindow() {
        WindowRig rig(kEnglish);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        // A table apart from the rig's own, so the codes can reach the window only through the
        // file.
        ModuleTable file;
        file.InitialiseModules();
        file.Current().GainType = 12;
        file.Current().FilterType = 9;
        file.Current().ZeroType = 7;
        const QString path = rig.folder.filePath(QStringLiteral("codes.cfg"));
        QVERIFY(WriteConfigFile(path, file.Current()).Written);
        QVERIFY(rig.window.Config().OpenConfigFile(path));
        QVERIFY(rig.window.Config().SaveConfig());
        // Zeroed first, so that 12, 9 and 7 can only have come from the saved file.
        ModuleRecord saved{};
        const ConfigReadResult read = ReadConfigFile(rig.window.Config().SavedPath(), saved);
        QVERIFY(read.Opened && !read.ReadFailed);
        QCOMPARE(int(saved.GainType), 12);
        QCOMPARE(int(saved.FilterType), 9);
        QCOMPARE(int(saved.ZeroType), 7);
        // Excitation 1, balance 0, AC 1, gain 0C, filter 09, hold 1, zero 07: payload 8 .. 14.
        const QString preview = rig.Find<QLabel>("lblModuleString")
                                    ->text()
                                    .remove(QLatin1Char('\r'))
                                    .remove(QLatin1Char('\n'));
        // The line breaks are taken out first, since one falling within these seven bytes would
        // defeat the search. Looking for the whole run also proves the order: gain 12 must stand
        // as 0C directly before filter 09.
        QVERIFY2(preview.contains(QStringLiteral("01  00  01  0C  09  01  07  ")),
                 qPrintable(preview));
    }

    // The expected text follows from typing digit by digit. For 70000 the record takes 7, 70, 700
    // and 7000, the fifth digit is refused, and 7000 remains. For version 1999 the last value that
    // fits its single byte is 199.
    void leavingARefusedNumberShowsTheStoredOne_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leave"); // "tab", "return", "click"
        QTest::addColumn<QString>("shown");
        QTest::newRow("serial, Tab") << "txtModuleNumber"
                                     << "70000"
                                     << "tab"
                                     << "7000";
        QTest::newRow("serial, Return") << "txtModuleNumber"
                                        << "70000"
                                        << "return"
                                        << "7000";
        QTest::newRow("serial, click") << "txtModuleNumber"
                                       << "70000"
                                       << "click"
                                       << "7000";
        QTest::newRow("version, Tab") << "txtVer"
                                      << "1999"
                                      << "tab"
                                      << "199";
        // The counter-case: typed and shown are equal, which the test reads as "nothing was
        // refused".
        QTest::newRow("serial accepted, Tab") << "txtModuleNumber"
                                              << "6553"
                                              << "tab"
                                              << "6553";
    }

    void leavingARefusedNumberShowsTheStoredOne() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, leave);
        QFETCH(QString, shown);
        WindowRig rig(kEnglish);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        ShowActive(rig);
        auto* edit = rig.Find<QLineEdit>(box);
        QTest::mouseClick(edit, Qt::LeftButton);
        // The box must really hold the focus, or there would be nothing to leave later.
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, typed);
        // A row whose two texts differ expects exactly one message, raised while typing; an
        // accepted number expects none.
        QCOMPARE(rig.answerer.seen.size(), shown == typed ? 0 : 1);
        QCOMPARE(edit->text(), typed); // the refused text stays while the box is in use
        // The message may have taken the focus for a moment; it has to be back before the box can
        // be left.
        QTRY_VERIFY(edit->hasFocus());

        // Return is tried as well as the two ways that move the focus, as it must also bring back
        // the stored number. Any text other than "tab" or "return" ends up as the click on another
        // box.
        if (leave == "tab")
            QTest::keyClick(edit, Qt::Key_Tab);
        else if (leave == "return")
            QTest::keyClick(edit, Qt::Key_Return);
        else
            QTest::mouseClick(rig.Find<QComboBox>("cmbBalanceType"), Qt::LeftButton);
        QCOMPARE(edit->text(), shown);
        const ModuleRecord& record = rig.table.Current();
        // The box and the record are checked against the same text, so a display that was merely
        // corrected, with another number stored behind it, would fail.
        QCOMPARE(QString::number(box == "txtVer" ? int(record.Version) : record.SerialNumber),
                 shown);
        // The same count as before leaving: giving up the refused text must not raise a second
        // message.
        QCOMPARE(rig.answerer.seen.size(), shown == typed ? 0 : 1);
    }

    // The stop makes sense only for the read-all, which has further requests after the
    // information. That row shows that the panel is filled even when the command as a whole fails.
    void answerFillsThePanel_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("stopAfterInformation");
        QTest::newRow("read module information") << "cmdModuleInfoReceive" << false;
        QTest::newRow("read-all stopped after the information") << "cmdFrame3Receive" << true;
        QTest::newRow("read-all") << "cmdFrame3Receive" << false;
    }

    // The panel had been showing other values than the module's (edited, or an older read):
    // after the answer it shows the module's.
    void answerFillsThePanel() {
        QFETCH(QString, button);
        QFETCH(bool, stopAfterInformation);
        WindowRig rig(kEnglish);
        SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
        const ModuleEmulator& module = bus.AddModule(4, 1); // RX-720
        rig.bus.SetInstant(true);
        rig.window.Load();
        ShowActive(rig);
        QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
        QCOMPARE(rig.table.ModuleCount, 1);
        // Drops what the search reported, so the comparison below sees only the messages of the
        // read.
        rig.answerer.seen.clear();

        ModuleRecord& record = rig.table.Current();
        // Flipping the lowest bit gives a value that surely differs and stays in range: 1234
        // becomes 1235, and a version of 255 becomes 254, where adding one would wrap to 0.
        record.SerialNumber = int32_t(module.SerialNumber()) ^ 1;
        record.Version = uint8_t(module.Version() ^ 1);
        record.TypeCode = 4;
        rig.window.Bridge().FillInfoPanel();
        // Proves that the panel shows the wrong type before the read; without this the later
        // checks could pass with no fill at all.
        QCOMPARE(rig.Find<QComboBox>("cmbModuleType")->currentText(), QStringLiteral("RX-830"));
        if (stopAfterInformation) {
            BusFault silent;
            // Counted from the requests already made, so it has to be set after the search. With 3
            // requests so far, the information is the 4th and is answered, and the 5th meets the
            // fault.
            silent.FirstRequest = bus.RequestCount() + 2; // the first channel group
            bus.AddFault(silent);
        }
        QTest::mouseClick(rig.Find<QPushButton>(button), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
        // A completed read is silent; the stopped one gives a single message. The checks that
        // follow are the same for both.
        QCOMPARE(rig.answerer.Texts(),
                 stopAfterInformation ? QStringList{"No respond."} : QStringList{});
        QCOMPARE(rig.Find<QLineEdit>("txtModuleNumber")->text(),
                 QString::number(module.SerialNumber()));
        QCOMPARE(rig.Find<QLineEdit>("txtVer")->text(), QString::number(module.Version()));
        QCOMPARE(rig.Find<QComboBox>("cmbModuleType")->currentText(), QStringLiteral("RX-720"));
        QCOMPARE(rig.Find<QLineEdit>("txtModulePar_0")->text(), QStringLiteral("RX-720"));
    }
};

// The test class is declared in this source file, so its moc output has to be included here for
// the slots to be found and linked.
QTEST_MAIN(InfoPanelValuesTest)
#include "tst_ui_info_panel_values.moc"
