#include "tests/ui/InfoPanelTest.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

#include "dialogs/AboutBox.h"
#include "model/TypeCatalogue.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/Twips.h"
#include "ui/pages/InfoPanel.h"

void InfoPanelTest::serialNumberRejectsTheFifthDigit() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    auto* box = rig.Find<QLineEdit>("txtModuleNumber");
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("7000"));
    QCOMPARE(rig.table.Current().SerialNumber, 7000);
    QVERIFY(rig.answerer.seen.isEmpty());

    QTest::keyClick(box, Qt::Key_0);
    QCOMPARE(rig.answerer.seen.size(), 1);
    QCOMPARE(rig.answerer.seen[0].Text, QStringLiteral("Input data error."));
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("Module Setup"));
    QCOMPARE(rig.table.Current().SerialNumber, 7000);
    QCOMPARE(box->text(), QStringLiteral("70000"));
    QCOMPARE(box->selectionStart(), 0);
    QCOMPARE(box->selectedText(), QStringLiteral("70000"));

    // The next key replaces the selected text.
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(box->text(), QStringLiteral("5"));
    QCOMPARE(rig.table.Current().SerialNumber, 5);
}

void InfoPanelTest::numberBoxesTakeDigitsOnly() {
    WindowRig rig(kSimplified);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    auto* box = rig.Find<QLineEdit>("txtVer");
    QTest::keyClicks(box, QStringLiteral("1a-.2 "));
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(rig.table.Current().Version, uint8_t(12));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("1"));
    QTest::keyClicks(box, QStringLiteral("999"));
    // 19 and 199 pass, 1999 is refused: the Chinese message, and the version keeps 199.
    QCOMPARE(rig.answerer.seen.size(), 1);
    QCOMPARE(rig.answerer.seen[0].Text, QStringLiteral("输入数据错误"));
    QCOMPARE(rig.answerer.seen[0].Title, QStringLiteral("模块参数设置"));
    QCOMPARE(rig.table.Current().Version, uint8_t(199));
}

void InfoPanelTest::inputMethodTextIsFilteredToo() {
    WindowRig rig(kSimplified);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    auto* box = rig.Find<QLineEdit>("txtModuleNumber");
    const auto commit = [box](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(box, &event);
    };
    commit(QStringLiteral("12"));
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(rig.table.Current().SerialNumber, 12);
    // Full-width digits and letters are not the digits 0..9.
    commit(QString::fromUtf8("３"));
    commit(QStringLiteral("4a"));
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(rig.table.Current().SerialNumber, 12);
    QVERIFY(rig.answerer.seen.isEmpty());
}

void InfoPanelTest::emptyVersionStoresZero() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.table.Current().Version = 42;
    rig.window.Bridge().FillInfoPanel();
    auto* box = rig.Find<QLineEdit>("txtVer");
    QCOMPARE(box->text(), QStringLiteral("42"));
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(box->text().isEmpty());
    QCOMPARE(rig.table.Current().Version, uint8_t(0));
    QVERIFY(rig.answerer.seen.isEmpty());
}

void InfoPanelTest::fillAnnouncesOnce() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.table.Current().SerialNumber = 4321;
    rig.table.Current().GainType = 12; // shown as unknown by the fill: still one announcement
    QSignalSpy edited(&rig.window.Info(), &InfoPanel::Edited);
    rig.window.Bridge().FillInfoPanel();
    QCOMPARE(edited.count(), 1);
    QCOMPARE(rig.table.Current().GainType, uint8_t(12));
    // The preview was rebuilt from the filled record.
    QVERIFY(rig.Find<QLabel>("lblModuleString")->text().contains(QStringLiteral("E1  10  ")));
    // A user's edit announces itself.
    QTest::keyClick(rig.Find<QLineEdit>("txtModuleNumber"), Qt::Key_5);
    QCOMPARE(edited.count(), 2);
}

void InfoPanelTest::unknownGainCodeShowsUnknown() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.table.Current().GainType = 12;
    rig.table.Current().FilterType = 9;
    rig.table.Current().TypeCode = 200;
    rig.window.Bridge().FillInfoPanel();
    QCOMPARE(rig.Find<QComboBox>("cmbGainType")->currentText(), QStringLiteral("Unknown"));
    // Showing the codes stores nothing: they stay what the module or the file said.
    QCOMPARE(rig.table.Current().GainType, uint8_t(12));
    QCOMPARE(rig.table.Current().FilterType, uint8_t(9));
    QCOMPARE(rig.table.Current().TypeCode, uint8_t(200));
    // The mirror boxes copy the displayed texts.
    QCOMPARE(rig.Find<QLineEdit>("txtModulePar_11")->text(), QStringLiteral("Unknown"));
    QCOMPARE(rig.Find<QLineEdit>("txtModulePar_0")->text(), QStringLiteral("Unknown"));
}

void InfoPanelTest::choosingEntriesStoresCodes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("code");
    QTest::newRow("model Unknown") << "cmbModuleType"
                                   << "Unknown" << kModelCount;
    QTest::newRow("model RX-830") << "cmbModuleType"
                                  << "RX-830" << 4;
    QTest::newRow("gain 1,2,5,10") << "cmbGainType"
                                   << "1,2,5,10" << 2;
    QTest::newRow("excitation Unknown") << "cmbExcitationType"
                                        << "Unknown" << 4;
    QTest::newRow("filter 30k") << "cmbFilterType"
                                << "30k" << 4;
    QTest::newRow("card number 17") << "cmbModuleIndex"
                                    << "17" << 17;
}

void InfoPanelTest::choosingEntriesStoresCodes() {
    QFETCH(QString, box);
    QFETCH(QString, entry);
    QFETCH(int, code);
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.Bridge().FillInfoPanel();
    const ModuleRecord before = rig.table.Current();
    auto* combo = rig.Find<QComboBox>(box);
    const int index = combo->findText(entry);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    const ModuleRecord& record = rig.table.Current();
    const int stored = box == "cmbModuleType"       ? record.TypeCode
                       : box == "cmbGainType"       ? record.GainType
                       : box == "cmbExcitationType" ? record.ExcitationType
                       : box == "cmbFilterType"     ? record.FilterType
                                                    : rig.window.Info().ChosenCardNumber().value();
    QCOMPARE(stored, code);
    // The card number list holds the number that the card number change sends; the record's
    // card number, the address of every other command, waits for the module's answer.
    QCOMPARE(record.CardNumber, before.CardNumber);
    // A module-wide choice changes no channel setting.
    for (int c = 0; c < ChannelsInUse(record); ++c)
        QCOMPARE(record.Channels[size_t(c)].Gain, before.Channels[size_t(c)].Gain);
    // Every stored edit refreshes the preview of the frame a write would send.
    const QString preview = rig.Find<QLabel>("lblModuleString")->text();
    if (box == "cmbModuleType")
        QCOMPARE(preview.mid(9 * 4, 2),
                 QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
}

void InfoPanelTest::choosingTheShownEntryStoresIt_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("code");
    QTest::newRow("gain 1,2,5,10") << "cmbGainType"
                                   << "1,2,5,10" << 2;
    QTest::newRow("card number 17") << "cmbModuleIndex"
                                    << "17" << 17;
    QTest::newRow("port ttyT1") << "cmbComPort"
                                << "ttyT1" << 1;
}

// While a batch runs the record may hold the module's values while the boxes still show the old
// ones; the user choosing the entry that is shown stores it, as any choice does (the card
// number list: keeps it as the number the card number change sends).
void InfoPanelTest::choosingTheShownEntryStoresIt() {
    QFETCH(QString, box);
    QFETCH(QString, entry);
    QFETCH(int, code);
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.AddPort(2, QStringLiteral("ttyT2"));
    rig.window.Load();
    rig.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    rig.window.Bridge().FillInfoPanel();
    auto* combo = rig.Find<QComboBox>(box);
    combo->setCurrentIndex(combo->findText(entry));
    ModuleRecord& record = rig.table.Current();
    const auto stored = [&] {
        return box == "cmbGainType"      ? int(record.GainType)
               : box == "cmbModuleIndex" ? rig.window.Info().ChosenCardNumber().value()
                                         : int(record.ComPort);
    };
    QCOMPARE(stored(), code);
    // What an answer stores behind the panel's back.
    record.GainType = 5;
    record.CardNumber = 3;
    record.ComPort = 2;

    // The user picks the shown entry again. Driving the popup by key is unreliable on the
    // offscreen platform (it depends on the build's speed), so the combo box's own notification
    // of that choice is raised directly.
    const int shown = combo->currentIndex();
    QCOMPARE(shown, combo->findText(entry));
    emit combo->activated(shown);
    QCOMPARE(stored(), code);
    if (box == "cmbModuleIndex")
        QCOMPARE(rig.Find<QLabel>("lblCardNumberNote")->toolTip(),
                 QStringLiteral("The module is card 3; the card number change sets 17."));
}

void InfoPanelTest::tabOrderFollowsTheScreen() {
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.show();
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    // Row by row, left to right, then the two buttons.
    const QStringList expected = {"cmbModuleType",        "txtModuleNumber",   "txtVer",
                                  "cmbBalanceType",       "cmbExcitationType", "cmbACType",
                                  "cmbFilterType",        "cmbHoldType",       "cmbZeroType",
                                  "cmbAdjustType",        "cmbIntegral",       "cmbGainType",
                                  "cmdModuleInfoReceive", "cmdModuleInfoSend"};
    rig.Find<QWidget>(expected.first())->setFocus();
    QStringList seen = {QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(seen, expected);
}

void InfoPanelTest::portBoxShowsTheListName_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("shown");
    QTest::newRow("system port") << 1 << "ttyS0";
    QTest::newRow("added device") << 2 << "/dev/ttyUSB0";
    QTest::newRow("Windows port") << 12 << "COM12";
    QTest::newRow("not in the list") << 9 << "COM9";
}

void InfoPanelTest::portBoxShowsTheListName() {
    QFETCH(int, port);
    QFETCH(QString, shown);
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyS0"));
    rig.AddPort(2, QStringLiteral("/dev/ttyUSB0"));
    rig.AddPort(12, QStringLiteral("COM12"));
    rig.window.Load();
    rig.table.Current().ComPort = int16_t(port);
    rig.window.Bridge().FillInfoPanel();
    QCOMPARE(rig.Find<QComboBox>("cmbComPort")->currentText(), shown);
    QCOMPARE(rig.table.Current().ComPort, int16_t(port));
}
