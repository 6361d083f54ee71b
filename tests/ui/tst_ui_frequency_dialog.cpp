/*
 * Drives the frequency dialog by typing, clicking its options and leaving its box, and checks the
 * two frequencies offered, the text and the divisor that ChosenCutOff returns. A table-driven test
 * takes its rows from the slot of the same name ending in _data. The expected numbers fit one
 * rule: filter types 1 and 3 give 100000 divided by an even divisor, type 4 gives 150000 divided
 * by divisors one apart, and the upper option has the smaller divisor. Tests that send keys or
 * clicks call Open first, because focus, and the loss of it, decides what the box shows.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "dialogs/FrequencyDialog.h"
#include "ui/channel/ChannelKeyFilter.h"

namespace {

constexpr UiLanguage kChinese = UiLanguage::Chinese;
constexpr UiLanguage kEnglishTexts = UiLanguage::English;

} // namespace

// Qt Test runs the private slots in the order declared and treats those ending in _data as the
// source of rows, not as tests. Each test builds its own dialog for every row, so no typed text or
// selection carries over.
class FrequencyDialogTest : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void loadOffersTheNeighbours_data();
    void loadOffersTheNeighbours();
    void okStoresTheOptionChosen_data();
    void okStoresTheOptionChosen();
    void typingOffersAnew();
    void typingAnOfferedFrequencySelectsIt_data();
    void typingAnOfferedFrequencySelectsIt();
    void leavingPutsTheLimit_data();
    void leavingPutsTheLimit();
    void optionTextDoesNotRecompute_data();
    void optionTextDoesNotRecompute();
    void enterLeavesTheBoxFirst();
    void closingIsCancel();

private:
    // Shows the dialog as the user sees it, its box holding the focus.
    static bool Open(FrequencyDialog& dialog) {
        // A widget has the focus only while its window is active, so the wait must come before
        // hasFocus is asked. Callers wrap the result in QVERIFY, which ends the test before keys
        // go to a dialog that never became active.
        dialog.show();
        return QTest::qWaitForWindowActive(&dialog) && dialog.txtEdit->hasFocus();
    }
    static void Retype(FrequencyDialog& dialog, const QString& text) {
        // With the whole text selected, the first key replaces it instead of adding to it. An
        // empty text sends no key and leaves the old one standing, still selected.
        dialog.txtEdit->selectAll();
        QTest::keyClicks(dialog.txtEdit, text);
    }
};

void FrequencyDialogTest::texts_data() {
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("title");
    // A plain literal streamed into a QString column is read as UTF-8, so the Chinese texts depend
    // on the source keeping that encoding.
    QTest::newRow("Chinese") << kChinese << "频率设置："
                             << "确定"
                             << "取消"
                             << "频率设置";
    QTest::newRow("English") << kEnglishTexts << "Frequency:"
                             << "Ok"
                             << "Cancel"
                             << "Frequency Setup";
}

void FrequencyDialogTest::texts() {
    QFETCH(UiLanguage, language);
    QFETCH(QString, caption);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QFETCH(QString, title);
    FrequencyDialog dialog(QStringLiteral("1000.00000"), 1, language, DecimalNumberKeys);
    QCOMPARE(dialog.objectName(), QStringLiteral("frmFrequence"));
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.lblCaption->text(), caption);
    QCOMPARE(dialog.cmdOK->text(), ok);
    QCOMPARE(dialog.cmdCancel->text(), cancel);
}

void FrequencyDialogTest::loadOffersTheNeighbours_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("filterType");
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text");
    // 100000 / 100 is 1000 and the next even divisor, 102, gives 980.39216. The start equals the
    // upper offer, so option 0 comes selected.
    QTest::newRow("1000 continuous") << "1000.00000" << 1 << kEnglishTexts << "1000.00000"
                                     << "980.39216" << 0 << "1000.00000";
    // 980.39216 is 100000 / 102 rounded up, so dividing 100000 by it lands just under 102. The
    // pair offered is still that of 100 and 102, and the match with the lower offer selects option
    // 1.
    QTest::newRow("lower neighbour") << "980.39216" << 1 << kEnglishTexts << "1000.00000"
                                     << "980.39216" << 1 << "980.39216";
    // 100000 / 65534 shows as 1.52593, the lowest frequency of this type. No lower neighbour is
    // left to offer, so both options show the same number.
    QTest::newRow("lowest") << "1.52593" << 1 << kEnglishTexts << "1.52593"
                            << "1.52593" << 1 << "1.52593";
    // 150000 / 150 is 1000 and 150000 / 151 is 993.37748: type 4 moves on by one divisor where
    // types 1 and 3 move by two.
    QTest::newRow("30k divisors") << "1000.00000" << 4 << kEnglishTexts << "1000.00000"
                                  << "993.37748" << 0 << "1000.00000";
    QTest::newRow("50k") << "25000.00000" << 3 << kEnglishTexts << "25000.00000"
                         << "16666.66667" << 0 << "25000.00000";
    // A cell without a number offers nothing and keeps its text.
    QTest::newRow("unknown en") << "Unknown" << 1 << kEnglishTexts << "Too low"
                                << "Too low" << 0 << "Unknown";
    QTest::newRow("unknown zh") << "未知" << 1 << kChinese << "低于最小值"
                                << "低于最小值" << 0 << "未知";
    // 150000 / 50000 is 3, below the divisor 5 that gives this type its top of 30000. Loading
    // leaves the box's text alone; only leaving the box puts the limit there.
    QTest::newRow("above the 30k top") << "50000.00000" << 4 << kEnglishTexts << "Overflow"
                                       << "Overflow" << 0 << "50000.00000";
}

void FrequencyDialogTest::loadOffersTheNeighbours() {
    QFETCH(QString, start);
    QFETCH(int, filterType);
    QFETCH(UiLanguage, language);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(int, selected);
    QFETCH(QString, text);
    FrequencyDialog dialog(start, filterType, language, DecimalNumberKeys);
    QCOMPARE(dialog.Option1[0]->text(), upper);
    QCOMPARE(dialog.Option1[1]->text(), lower);
    QVERIFY(dialog.Option1[size_t(selected)]->isChecked());
    QCOMPARE(dialog.txtEdit->text(), text);
}

void FrequencyDialogTest::okStoresTheOptionChosen_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("filterType");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("cutOff");
    QTest::newRow("1000, first") << "1000.00000" << 1 << 0 << 100;
    QTest::newRow("1000, second") << "1000.00000" << 1 << 1 << 102;
    // Both options show 1.52593 here, so the second must store 65534 as well and not step to a
    // divisor beyond it.
    QTest::newRow("lowest, second") << "1.52593" << 1 << 1 << 65534;
    // The second option of the 30k filter is the next divisor, whose frequency it shows.
    QTest::newRow("30k, second") << "1000.00000" << 4 << 1 << 151;
    QTest::newRow("30k, first") << "1000.00000" << 4 << 0 << 150;
    // The filter type alone chooses the divisors, whatever the model.
    QTest::newRow("continuous, first") << "1000" << 1 << 0 << 100;
}

void FrequencyDialogTest::okStoresTheOptionChosen() {
    QFETCH(QString, start);
    QFETCH(int, filterType);
    QFETCH(int, option);
    QFETCH(int, cutOff);
    FrequencyDialog dialog(start, filterType, kEnglishTexts, DecimalNumberKeys);
    QVERIFY(Open(dialog));
    QTest::mouseClick(dialog.Option1[size_t(option)], Qt::LeftButton);
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ChosenCutOff(), std::optional<int>(cutOff));
}

void FrequencyDialogTest::typingOffersAnew() {
    FrequencyDialog dialog(QStringLiteral("1000.00000"), 1, kEnglishTexts, DecimalNumberKeys);
    QVERIFY(Open(dialog));
    Retype(dialog, QStringLiteral("5000"));
    QCOMPARE(dialog.Option1[0]->text(), QStringLiteral("5000.00000"));
    QCOMPARE(dialog.Option1[1]->text(), QStringLiteral("4545.45455"));
    // The cursor stands after the 5000 just typed, so this key makes 50000, above the 10000 that
    // type 1 reaches. The options must change with the key itself, while the box still has the
    // focus.
    QTest::keyClicks(dialog.txtEdit, QStringLiteral("0"));
    QCOMPARE(dialog.Option1[0]->text(), QStringLiteral("Overflow"));
    QCOMPARE(dialog.Option1[1]->text(), QStringLiteral("Overflow"));
    // The key filter takes one decimal point and no letters or signs.
    Retype(dialog, QStringLiteral("1a-2.5.7"));
    QCOMPARE(dialog.txtEdit->text(), QStringLiteral("12.57"));
}

void FrequencyDialogTest::typingAnOfferedFrequencySelectsIt_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("filterType");
    QTest::addColumn<int>("clicked"); // the option clicked before typing; -1 none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text"); // after OK
    QTest::addColumn<int>("cutOff");
    // 909.09091 is the lower offer of divisor 108, and comes selected.
    QTest::newRow("200 is the upper offer")
        << "909.09091" << 1 << -1 << "200" << 0 << "200.00000" << 500;
    QTest::newRow("199.20319 is the lower offer")
        << "1000.00000" << 1 << -1 << "199.20319" << 1 << "199.20319" << 502;
    // 100000 / 300 is 333.3, between the divisors 332 (301.20482) and 334 (299.40120). Neither
    // offer equals the 300 typed, so the second option, selected on loading, stays and OK stores
    // 334.
    QTest::newRow("300 lies between: the selection stays")
        << "909.09091" << 1 << -1 << "300" << 1 << "299.40120" << 334;
    // The second option is clicked first and must give way: 150000 / 300 is exactly 500, so typing
    // 500 selects the first.
    QTest::newRow("30k filter, 500 is the upper offer")
        << "1000.00000" << 4 << 1 << "500" << 0 << "500.00000" << 300;
}

// The options' frequencies are those the module can give; the one that is exactly the frequency
// typed is the one meant, whichever was selected before.
void FrequencyDialogTest::typingAnOfferedFrequencySelectsIt() {
    QFETCH(QString, start);
    QFETCH(int, filterType);
    QFETCH(int, clicked);
    QFETCH(QString, typed);
    QFETCH(int, selected);
    QFETCH(QString, text);
    QFETCH(int, cutOff);
    FrequencyDialog dialog(start, filterType, kEnglishTexts, DecimalNumberKeys);
    QVERIFY(Open(dialog));
    // -1 stands for no click and would become a huge index in the cast. Clicking a radio button
    // can take the focus, so it is handed back to the box before the typing.
    if (clicked >= 0) {
        QTest::mouseClick(dialog.Option1[size_t(clicked)], Qt::LeftButton);
        dialog.txtEdit->setFocus();
    }
    Retype(dialog, typed);
    QVERIFY(dialog.Option1[size_t(selected)]->isChecked());
    // The text stays as typed until the box is left.
    QCOMPARE(dialog.txtEdit->text(), typed);
    QTest::keyClick(dialog.txtEdit, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.txtEdit->text(), text);
    QCOMPARE(dialog.ChosenCutOff(), std::optional<int>(cutOff));
}

void FrequencyDialogTest::leavingPutsTheLimit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filterType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cutOff");
    // Above the top, the box gets the top as a plain number and OK stores its divisor: 100000 / 2
    // for type 3, 150000 / 5 for type 4 and 100000 / 10 for type 1.
    QTest::newRow("60000 of 50k") << "60000" << 3 << "50000" << 2;
    QTest::newRow("40000 of 30k") << "40000" << 4 << "30000" << 5;
    QTest::newRow("20000 continuous") << "20000" << 1 << "10000" << 10;
    QTest::newRow("1 continuous") << "1" << 1 << "1.52593" << 65534;
    // 150000 / 65534 is 2.28889, so with the same largest divisor the floor of type 4 lies above
    // the 1.52593 of type 1.
    QTest::newRow("2 of 30k") << "2" << 4 << "2.28889" << 65534;
    QTest::newRow("empty") << "" << 1 << "1.52593" << 65534;
    // Within the limits the box shows the offer of the option selected.
    QTest::newRow("5000 continuous") << "5000" << 1 << "5000.00000" << 20;
}

void FrequencyDialogTest::leavingPutsTheLimit() {
    QFETCH(QString, typed);
    QFETCH(int, filterType);
    QFETCH(QString, text);
    QFETCH(int, cutOff);
    FrequencyDialog dialog(QStringLiteral("1000.00000"), filterType, kEnglishTexts,
                           DecimalNumberKeys);
    QVERIFY(Open(dialog));
    Retype(dialog, typed);
    // Retype sent no key for the empty row, so Backspace has to delete the old text it left
    // selected.
    if (typed.isEmpty())
        QTest::keyClick(dialog.txtEdit, Qt::Key_Backspace);
    QTest::keyClick(dialog.txtEdit, Qt::Key_Tab);
    QVERIFY(!dialog.txtEdit->hasFocus());
    QCOMPARE(dialog.txtEdit->text(), text);
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    QCOMPARE(dialog.ChosenCutOff(), std::optional<int>(cutOff));
}

void FrequencyDialogTest::optionTextDoesNotRecompute_data() {
    QTest::addColumn<int>("filterType");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cutOff");
    // Read back, 6250.00000 would be the first option of divisor 16, stored as 18.
    QTest::newRow("7000 continuous") << 1 << "7000"
                                     << "6250.00000" << 16;
    QTest::newRow("1000 of 30k") << 4 << "1000"
                                 << "993.37748" << 151;
    QTest::newRow("3000 of 50k") << 3 << "3000"
                                 << "2941.17647" << 34;
}

void FrequencyDialogTest::optionTextDoesNotRecompute() {
    QFETCH(int, filterType);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, cutOff);
    FrequencyDialog dialog(QStringLiteral("1000.00000"), filterType, kEnglishTexts,
                           DecimalNumberKeys);
    QVERIFY(Open(dialog));
    Retype(dialog, typed);
    // The click puts the option's frequency into the box. That change of text must not work out
    // new offers: the divisor stored has to be the one behind the option clicked, such as 34 for
    // 2941.17647.
    QTest::mouseClick(dialog.Option1[1], Qt::LeftButton);
    QCOMPARE(dialog.txtEdit->text(), shown);
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    QCOMPARE(dialog.ChosenCutOff(), std::optional<int>(cutOff));
}

void FrequencyDialogTest::enterLeavesTheBoxFirst() {
    FrequencyDialog dialog(QStringLiteral("1000.00000"), 3, kEnglishTexts, DecimalNumberKeys);
    QVERIFY(Open(dialog));
    Retype(dialog, QStringLiteral("60000"));
    QCOMPARE(dialog.Option1[0]->text(), QStringLiteral("Overflow"));
    // Both options read Overflow at this point, so there is no offer to accept. Return has to put
    // the limit 50000 into the box before it accepts, and divisor 2 is stored.
    QTest::keyClick(dialog.txtEdit, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.txtEdit->text(), QStringLiteral("50000"));
    QCOMPARE(dialog.ChosenCutOff(), std::optional<int>(2));
}

void FrequencyDialogTest::closingIsCancel() {
    FrequencyDialog dialog(QStringLiteral("1000.00000"), 1, kEnglishTexts, DecimalNumberKeys);
    QVERIFY(Open(dialog));
    Retype(dialog, QStringLiteral("5000"));
    // QDialog turns a close into a reject. Rejected is also the result a dialog starts with, so
    // the empty ChosenCutOff is the check that the 5000 typed was dropped.
    dialog.close();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.ChosenCutOff(), std::nullopt);

    FrequencyDialog other(QStringLiteral("1000.00000"), 1, kEnglishTexts, DecimalNumberKeys);
    QVERIFY(Open(other));
    QTest::mouseClick(other.cmdCancel, Qt::LeftButton);
    QCOMPARE(other.result(), int(QDialog::Rejected));
    QCOMPARE(other.ChosenCutOff(), std::nullopt);
}

// Supplies main with a QApplication and runs the slots. The .moc include after it is needed
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(FrequencyDialogTest)
#include "tst_ui_frequency_dialog.moc"
