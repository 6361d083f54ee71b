/*
 * Drives the frame log through a real window on a simulated bus and compares the table, clipboard,
 * status bar, saved files and remembered state with literal expectations. Many tests start from
 * LoggedRig, whose ReadInformation clears the log and leaves two rows, a request and its answer;
 * copied and saved lines are compared once WithoutTimes has cut off their clock times. Tests that
 * need other traffic or another start build a WindowRig themselves, and two work on a bare
 * FrameLogModel. The tests share the stored settings, so main redirects these before the
 * application exists and init empties them before each run.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "protocol/FrameLogLine.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/window/FrameLogDock.h"
#include "ui/window/FrameLogModel.h"

// The frame log dock: fed by the core's frame events, cleared, copied, filtered and saved with
// real clicks and keys, and remembered as open or closed.
class FrameLogTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name. A slot ending in _data fills the rows for the slot of the
    // same name without the ending, which then runs once per row, with init before each run.
    void init();
    void infoReadGivesOneRowPerFrame_data();
    void infoReadGivesOneRowPerFrame();
    void copyWritesTheLogLines();
    void copyNotesHowManyRows_data();
    void copyNotesHowManyRows();
    void tabLeavesTheTable_data();
    void tabLeavesTheTable();
    void keysGoToTheCardFilter_data();
    void keysGoToTheCardFilter();
    void menuOpensTheLogAtTheFilter_data();
    void menuOpensTheLogAtTheFilter();
    void headersFitTheirCaptions_data();
    void headersFitTheirCaptions();
    void cardFilterFromTheKeyboard();
    void followsTheNewestUnlessScrolledBack();
    void floatingLogGoesWithTheWindow();
    void saveWritesTextOrCsv_data();
    void saveWritesTextOrCsv();
    void viewMenuOpensAndRemembers();
    void keepsTheNewestTenThousand();
    void cellsInTheWindowsLanguage_data();
    void cellsInTheWindowsLanguage();
    void chineseCaptions();
};

namespace {

// The time a log line starts with, ISO with milliseconds and the UTC offset, and the separator
// after it.
const QRegularExpression kTimeAtStart(QStringLiteral(
    "^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(Z|[+-]\\d\\d:\\d\\d)(\t|,)"));

// The lines without their times, which no test can know; each must have had one.
QStringList WithoutTimes(const QStringList& lines) {
    // Gives back what follows the time in each line. This helper returns a value, so it can't use
    // the QVERIFY family; a line without a time instead becomes a one-entry list with a message,
    // which the caller's QCOMPARE then prints as the mismatch.
    QStringList rest;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = kTimeAtStart.match(line);
        if (!match.hasMatch())
            return {QStringLiteral("no time at the start of: ") + line};
        // The pattern takes in the separator too, so "2026-01-02T03:04:05.006Z", a tab and
        // "ttyT1..." leaves a string that starts at the port.
        rest.append(line.mid(match.capturedLength()));
    }
    return rest;
}

// The row counts within the table's own model, which shrinks with the card filter, so it isn't
// always the row in the log. An index out of range gives an empty string, and the comparison fails
// instead of crashing.
QString Cell(QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

// A shown window with its log open and one simulated module at card 5 on port 1. The table pointer
// leads into the window held by rig, so it is good only as long as this object lives.
struct LoggedRig {
    WindowRig rig;
    QTableView* table = nullptr;

    explicit LoggedRig(int lcid = kEnglish) : rig(lcid) {
        SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
        bus.AddModule(5, 4);
        rig.bus.SetInstant(true);
        rig.window.Load();
        rig.window.resize(1200, 700);
        rig.window.show();
        // With the settings emptied by init the dock starts hidden, and the clicks on its buttons
        // need it shown.
        rig.window.FrameLog().show();
        table = rig.Find<QTableView>("FrameLogTable");
    }

    // The module information of card 5, read with a click, the log cleared before.
    void ReadInformation() {
        // The read goes to the card of the current record, so the number has to be set before the
        // click; card 5 is the one that answers.
        rig.table.Current().CardNumber = 5;
        QTest::mouseClick(rig.Find<QPushButton>("FrameLogClear"), Qt::LeftButton);
        // A failed check in this helper leaves the helper only, not the test that called it. The
        // test is marked as failed but runs on with whatever rows there are.
        QCOMPARE(table->model()->rowCount(), 0);
        QTest::mouseClick(rig.Find<QPushButton>("cmdModuleInfoReceive"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 5000);
        // The rows follow the frames once the burst has gathered.
        QTRY_COMPARE(table->model()->rowCount(), 2);
    }
};

// The frames of ReadInformation as the log writes them, without their times: the request for
// the information block of card 5, and the simulated module's answer.
const QString kSentLine =
    QStringLiteral("ttyT1\tcard 5\ttx\tread block 0\tAA AA 03 05 11 00 16\tsent");
// The adjacent literals join to one line. Its tabs separate the same fields as table columns 1 to
// 6, except that the line writes "card 5" where the cell holds just "5".
const QString kAnswerLine = QStringLiteral(
    "ttyT1\tcard 5\trx\tread block 0\tAA AA 33 05 41 00 05 91 09 04 0E 03 01 01 04 01 01 01 02 "
    "01 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D "
    "1E 1F 20 21 37\taccepted");

// Focus, as the keys need it: the window must be the active one.
bool Activate(QWidget& window) {
    window.activateWindow();
    // Gives false when the window hasn't become active within Qt's default wait, so callers put it
    // in QVERIFY before they send keys.
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

void FrameLogTest::init() {
    // Without this a dock left open by one run would be open at the start of the next, and the
    // tests that first expect it closed would depend on the order of the runs.
    QSettings().clear();
}

void FrameLogTest::infoReadGivesOneRowPerFrame_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QStringList>("sent");     // port, card, direction, command, verdict
    QTest::addColumn<QStringList>("received"); // the same of the answer
    QTest::addColumn<QString>("bytesHeader");
    // The lists leave out the time, which the test checks by its pattern, and the bytes, which are
    // the same in both languages.
    QTest::newRow("English") << kEnglish << QStringList{"ttyT1", "5", "tx", "read block 0", "sent"}
                             << QStringList{"ttyT1", "5", "rx", "read block 0", "accepted"}
                             << "Bytes";
    // The Chinese window's view in Chinese; what it copies stays the English log line.
    QTest::newRow("Chinese") << kSimplified
                             << QStringList{"ttyT1", "5", "tx", "读取 块 0", "已发送"}
                             << QStringList{"ttyT1", "5", "rx", "读取 块 0", "已接受"} << "字节";
}

void FrameLogTest::infoReadGivesOneRowPerFrame() {
    QFETCH(int, lcid);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, received);
    QFETCH(QString, bytesHeader);
    LoggedRig r(lcid);
    r.ReadInformation();
    // A message shown by the window would have been recorded here, so an empty list means the read
    // ended without one.
    QVERIFY(r.rig.answerer.seen.isEmpty());
    QTableView* t = r.table;
    QCOMPARE(t->model()->rowCount(), 2);
    // Columns 1 to 4 and 6; column 5, the bytes, is looked at separately below.
    QCOMPARE(
        QStringList({Cell(t, 0, 1), Cell(t, 0, 2), Cell(t, 0, 3), Cell(t, 0, 4), Cell(t, 0, 6)}),
        sent);
    QCOMPARE(
        QStringList({Cell(t, 1, 1), Cell(t, 1, 2), Cell(t, 1, 3), Cell(t, 1, 4), Cell(t, 1, 6)}),
        received);
    // The request for the information block of card 5, and an answer of that card.
    QCOMPARE(Cell(t, 0, 5), QStringLiteral("AA AA 03 05 11 00 16"));
    QVERIFY(Cell(t, 1, 5).startsWith(QStringLiteral("AA AA ")));
    // Each byte takes two hex digits and a space, with no space after the last: 20 bytes give 59
    // characters and 21 give 62. More than 60 therefore means at least 21 bytes. The exact bytes
    // are compared further down, in the copied line.
    QVERIFY(Cell(t, 1, 5).size() > 20 * 3);
    // The cell shows the time of day alone, while a copied line carries the date and the UTC
    // offset as well.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"))
                .match(Cell(t, 0, 0))
                .hasMatch());
    QCOMPARE(t->model()->headerData(5, Qt::Horizontal).toString(), bytesHeader);
    // Copied, the rows are the lines that tarvex-cli --log writes, in either window.
    QApplication::clipboard()->clear();
    QTest::mouseClick(r.rig.Find<QPushButton>("FrameLogCopy"), Qt::LeftButton);
    // Each copied line ends in a line feed, so two lines split into three pieces, the last of them
    // empty. Taking that piece off both checks the ending and leaves the lines alone.
    QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(copied.takeLast(), QString());
    QCOMPARE(WithoutTimes(copied), QStringList({kSentLine, kAnswerLine}));
}

void FrameLogTest::copyWritesTheLogLines() {
    LoggedRig r;
    r.ReadInformation();
    const QString sentBytes = QStringLiteral("AA AA 03 05 11 00 16");
    // Taken from the cell and not from kAnswerLine, so that the copy is held against what the
    // table shows.
    const QString answerBytes = Cell(r.table, 1, 5);
    QApplication::clipboard()->clear();
    // Nothing selected: every row the filter shows.
    QTest::mouseClick(r.rig.Find<QPushButton>("FrameLogCopy"), Qt::LeftButton);
    const QStringList all = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.last(), QString());
    QCOMPARE(WithoutTimes(all.mid(0, 2)),
             QStringList({"ttyT1\tcard 5\ttx\tread block 0\t" + sentBytes + "\tsent",
                          "ttyT1\tcard 5\trx\tread block 0\t" + answerBytes + "\taccepted"}));
    // A row clicked: that row alone.
    QWidget* cells = r.table->viewport();
    // visualRect gives viewport coordinates, so the click must go to the viewport and not to the
    // table around it.
    QTest::mouseClick(cells, Qt::LeftButton, {},
                      r.table->visualRect(r.table->model()->index(1, 2)).center());
    QTest::mouseClick(r.rig.Find<QPushButton>("FrameLogCopy"), Qt::LeftButton);
    // The slice keeps the first line only and would hide a second one; the count of line feeds
    // after it rules that out.
    QCOMPARE(WithoutTimes(QApplication::clipboard()->text().split(QLatin1Char('\n')).mid(0, 1)),
             QStringList({"ttyT1\tcard 5\trx\tread block 0\t" + answerBytes + "\taccepted"}));
    QCOMPARE(QApplication::clipboard()->text().count(QLatin1Char('\n')), 1);
}

void FrameLogTest::copyNotesHowManyRows_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QList<int>>("clicked"); // rows clicked; -1: Shift+Down after them
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("note");
    const QStringList both{kSentLine, kAnswerLine};
    // With nothing selected the note counts all the rows shown, here the two of ReadInformation.
    QTest::newRow("none selected") << kEnglish << QList<int>{} << both << "Copied 2 rows.";
    // English changes from "rows" to "row" for one; the Chinese note has the same wording for both
    // counts.
    QTest::newRow("second row") << kEnglish << QList<int>{1} << QStringList{kAnswerLine}
                                << "Copied 1 row.";
    // The click makes row 0 current and selected, and Shift+Down stretches the selection to row 1,
    // so both lines are copied.
    QTest::newRow("first row and Shift+Down")
        << kEnglish << QList<int>{0, -1} << both << "Copied 2 rows.";
    QTest::newRow("none selected, Chinese") << kSimplified << QList<int>{} << both << "已复制2行。";
    QTest::newRow("first row, Chinese")
        << kSimplified << QList<int>{0} << QStringList{kSentLine} << "已复制1行。";
}

void FrameLogTest::copyNotesHowManyRows() {
    QFETCH(int, lcid);
    QFETCH(QList<int>, clicked);
    QFETCH(QStringList, lines);
    QFETCH(QString, note);
    LoggedRig r(lcid);
    r.ReadInformation();
    // Shift+Down needs the keyboard focus, which the click gives to the table only in an active
    // window.
    QVERIFY(Activate(r.rig.window));
    for (const int row : clicked) {
        if (row < 0) {
            // Keys are sent to the table itself, mouse clicks to its viewport.
            QTest::keyClick(r.table, Qt::Key_Down, Qt::ShiftModifier);
        } else {
            QTest::mouseClick(r.table->viewport(), Qt::LeftButton, {},
                              r.table->visualRect(r.table->model()->index(row, 2)).center());
        }
    }
    QApplication::clipboard()->clear();
    // Emptied so that the text read at the end can only come from this click on Copy.
    r.rig.window.statusBar()->clearMessage();
    QTest::mouseClick(r.rig.Find<QPushButton>("FrameLogCopy"), Qt::LeftButton);
    QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(copied.takeLast(), QString());
    QCOMPARE(WithoutTimes(copied), lines);
    QCOMPARE(r.rig.window.statusBar()->currentMessage(), note);
}

void FrameLogTest::tabLeavesTheTable_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("reached"); // the control with the focus then; empty: any but the log
    QTest::newRow("Tab") << 1 << false << QString();
    QTest::newRow("Shift+Tab") << 1 << true << "FrameLogSave";
    // Going backwards from the table, Save is the first stop and the card filter the fourth. A
    // control added between them changes the number of presses.
    QTest::newRow("Shift+Tab four times") << 4 << true << "FrameLogCardFilter";
}

void FrameLogTest::tabLeavesTheTable() {
    QFETCH(int, presses);
    QFETCH(bool, shift);
    QFETCH(QString, reached);
    LoggedRig r;
    r.ReadInformation();
    QVERIFY(Activate(r.rig.window));
    QTest::mouseClick(r.table->viewport(), Qt::LeftButton, {},
                      r.table->visualRect(r.table->model()->index(0, 1)).center());
    // The click has to have moved the focus before the first Tab, as the presses are counted from
    // the table.
    QTRY_COMPARE(QApplication::focusWidget(), r.table);
    // Each press goes to the control that has the focus at that moment. Sent to the table each
    // time, four presses would not walk back through four controls.
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        shift ? Qt::ShiftModifier : Qt::NoModifier);
    QWidget* focus = QApplication::focusWidget();
    // Needed for the empty case below: no focus at all would also count as outside the dock and
    // pass. In the other case a null pointer would be dereferenced.
    QVERIFY(focus);
    // Where a forward Tab ends depends on the rest of the window, so the test asks only that it is
    // out of the log.
    if (reached.isEmpty()) {
        QVERIFY(!r.rig.window.FrameLog().isAncestorOf(focus));
    } else {
        QCOMPARE(focus->objectName(), reached);
    }
}

void FrameLogTest::keysGoToTheCardFilter_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("caption");
    // Keys and modifiers travel through the data table as plain integers and are cast back to
    // their Qt types in the test.
    const int ctrl = int(Qt::ControlModifier);
    const int alt = int(Qt::AltModifier);
    QTest::newRow("Ctrl+F in the table")
        << kEnglish << "FrameLogTable" << int(Qt::Key_F) << ctrl << "&Card";
    QTest::newRow("Ctrl+F on Copy")
        << kEnglish << "FrameLogCopy" << int(Qt::Key_F) << ctrl << "&Card";
    QTest::newRow("Alt+C in the table")
        << kEnglish << "FrameLogTable" << int(Qt::Key_C) << alt << "&Card";
    QTest::newRow("Ctrl+F in the table, Chinese")
        << kSimplified << "FrameLogTable" << int(Qt::Key_F) << ctrl << "卡号(&C)";
    // The Chinese caption carries the Latin letter C as its mnemonic in brackets, so the same
    // Alt+C works in both windows.
    QTest::newRow("Alt+C in the table, Chinese")
        << kSimplified << "FrameLogTable" << int(Qt::Key_C) << alt << "卡号(&C)";
}

void FrameLogTest::keysGoToTheCardFilter() {
    QFETCH(int, lcid);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, caption);
    LoggedRig r(lcid);
    r.ReadInformation();
    QCOMPARE(r.rig.Find<QLabel>("FrameLogCardLabel")->text(), caption);
    QVERIFY(Activate(r.rig.window));
    auto* filter = r.rig.Find<QLineEdit>("FrameLogCardFilter");
    // Typed beforehand so that there is something to select later. That no row belongs to card 12
    // doesn't matter here, as the test looks at the focus and the box alone.
    QTest::keyClicks(filter, QStringLiteral("12"));
    QWidget* start = r.rig.Find<QWidget>(from);
    start->setFocus(Qt::OtherFocusReason);
    // The starting control must really have the focus, or the key would prove nothing about
    // leaving it.
    QTRY_COMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), filter);
    // What was typed there before is selected, to be typed over.
    QCOMPARE(filter->selectedText(), QStringLiteral("12"));
}

void FrameLogTest::menuOpensTheLogAtTheFilter_data() {
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("mouse") << false;
    QTest::newRow("Alt+V, F") << true;
}

void FrameLogTest::menuOpensTheLogAtTheFilter() {
    QFETCH(bool, byKeys);
    WindowRig rig(kEnglish);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.show();
    QVERIFY(Activate(rig.window));
    FrameLogDock& dock = rig.window.FrameLog();
    // If the dock were open already, the checks at the end could pass without the menu having done
    // anything.
    QVERIFY(!dock.isVisible());
    if (byKeys) {
        // Alt+V goes to the window, whose menu bar opens the menu. The F then goes to the open
        // menu and picks the entry by its mnemonic, without Alt.
        QTest::keyClick(&rig.window, Qt::Key_V, Qt::AltModifier);
        auto* view = rig.Find<QMenu>("MnuView");
        QTRY_VERIFY(view->isVisible());
        QTest::keyClick(view, Qt::Key_F);
    } else {
        ClickMenuEntry(rig.window, "MnuView", "MnuView_FrameLog");
    }
    QTRY_VERIFY(dock.isVisible());
    // Opening the dock isn't enough: the focus must also land in the card filter, so that a number
    // can be typed at once.
    QTRY_COMPARE(QApplication::focusWidget(), rig.Find<QWidget>("FrameLogCardFilter"));
}

void FrameLogTest::headersFitTheirCaptions_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("English") << kEnglish
                             << QStringList{"Time",          "Port",  "Card",   "Direction",
                                            "Command/block", "Bytes", "Verdict"};
    QTest::newRow("Chinese") << kSimplified << QStringList{"时间",    "串口", "卡号", "方向",
                                                           "命令/块", "字节", "结果"};
}

void FrameLogTest::headersFitTheirCaptions() {
    QFETCH(int, lcid);
    QFETCH(QStringList, captions);
    WindowRig rig(lcid);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    rig.window.Load();
    rig.window.resize(1200, 700);
    rig.window.show();
    rig.window.FrameLog().show();
    QHeaderView* header = rig.Find<QTableView>("FrameLogTable")->horizontalHeader();
    // A caption is drawn between the header's two margins, in the header's own font.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Checked first, so that the loop over the captions never asks the header for a section it
    // doesn't have.
    QCOMPARE(header->count(), captions.size());
    for (int c = 0; c < captions.size(); ++c) {
        QCOMPARE(header->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
        // A caption 30 pixels wide with a margin of 4 on either side needs a section of at least
        // 38.
        const int needed = header->fontMetrics().horizontalAdvance(captions[c]) + margins;
        // Fails by hand instead of with QVERIFY, so that the report names the caption and both
        // widths.
        if (header->sectionSize(c) < needed)
            QFAIL(qPrintable(QStringLiteral("%1: %2 px wide, its caption needs %3")
                                 .arg(captions[c])
                                 .arg(header->sectionSize(c))
                                 .arg(needed)));
    }
}

void FrameLogTest::cardFilterFromTheKeyboard() {
    // A search writes to cards 0..16; cards 5 and 15 answer. A filter on 5 must not let 15
    // through, nor 15 let 5.
    WindowRig rig(kEnglish);
    // Two cards whose numbers end in the same digit, so that a filter that compares parts of the
    // text would be noticed.
    SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
    bus.AddModule(5, 4);
    bus.AddModule(15, 3);
    rig.bus.SetInstant(true);
    rig.window.Load();
    rig.window.show();
    rig.window.FrameLog().show();
    QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
    QCOMPARE(rig.answerer.Texts(), QStringList({"Found 2 modules."}));
    auto* table = rig.Find<QTableView>("FrameLogTable");
    // The log's own model, which the card filter leaves whole; the table's model is the filtered
    // view of it.
    const FrameLogModel& log = rig.window.FrameLog().Model();
    const int all = log.rowCount();
    QCOMPARE(table->model()->rowCount(), all);
    // The expected row counts come from the card numbers in the stored frames, not from the cells'
    // text, so they don't depend on the filter under test.
    QHash<int, int> perCard;
    for (int row = 0; row < all; ++row)
        ++perCard[log.At(row).Card];
    // The search asks cards 0..16; those that answer are asked more.
    QCOMPARE(perCard.size(), 17);
    // A single request with its answer makes two frames, so more than two shows that the card was
    // asked again after it was found.
    QVERIFY(perCard.value(5) > 2);
    QVERIFY(perCard.value(15) > 2);

    struct Case {
        QString Typed;
        QString Card; // every row shown is of this card; empty: no one card
        int Rows;
    };
    QLineEdit* filter = rig.Find<QLineEdit>("FrameLogCardFilter");
    QTest::mouseClick(filter, Qt::LeftButton);
    // Typing 1 must show card 1 and none of 10 to 16. An empty box and the letter x both show
    // everything. The 0 must be taken as card 0 and not as an absent filter.
    for (const Case& c : {Case{"5", "5", perCard.value(5)}, Case{"15", "15", perCard.value(15)},
                          Case{"1", "1", perCard.value(1)}, Case{"", "", all}, Case{"x", "", all},
                          Case{"0", "0", perCard.value(0)}}) {
        filter->selectAll();
        // Delete empties the box on its own because the case with no text types nothing after it,
        // and the text of the case before would otherwise stay.
        QTest::keyClick(filter, Qt::Key_Delete);
        QTest::keyClicks(filter, c.Typed);
        // Compared at once, without waiting: the rows must follow the typing directly. It also
        // makes c.Rows a valid bound for the loop below.
        QCOMPARE(table->model()->rowCount(), c.Rows);
        for (int row = 0; row < c.Rows && !c.Card.isEmpty(); ++row)
            QCOMPARE(Cell(table, row, 2), c.Card);
    }
    // Card 5 shows its accepted answer.
    filter->selectAll();
    // The first key replaces the selected text, so no Delete is needed here.
    QTest::keyClicks(filter, QStringLiteral("5"));
    bool accepted = false;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        accepted = accepted || Cell(table, row, 6) == QStringLiteral("accepted");
    QVERIFY(accepted);
    // Backspace back to nothing shows every row again.
    QTest::keyClick(filter, Qt::Key_Backspace);
    QCOMPARE(table->model()->rowCount(), all);
}

void FrameLogTest::followsTheNewestUnlessScrolledBack() {
    WindowRig rig(kEnglish);
    SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
    bus.AddModule(5, 4);
    rig.bus.SetInstant(true);
    rig.window.Load();
    rig.window.resize(1000, 700);
    rig.window.show();
    rig.window.FrameLog().show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    auto* table = rig.Find<QTableView>("FrameLogTable");
    // The row two pixels above the lower edge of the view, or -1 when no row reaches down that
    // far.
    const auto lastShown = [table] { return table->rowAt(table->viewport()->height() - 2); };
    QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
    const int rows = rig.window.FrameLog().Model().rowCount();
    // With only a few rows everything would fit, and neither following nor staying put could be
    // told from a view that never scrolls.
    QVERIFY(rows > 20);
    QTRY_COMPARE(lastShown(), rows - 1);
    // Back to the first row with the keyboard: the view stays there while frames arrive.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(lastShown(), 1)).center());
    // Ctrl+Home makes the first row current and scrolls to the top. The click before it gave the
    // table the focus.
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(table->verticalScrollBar()->value(), 0);
    rig.answerer.seen.clear();
    QTest::mouseClick(rig.Find<QPushButton>("cmdModuleInfoReceive"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 5000);
    QTRY_COMPARE(rig.window.FrameLog().Model().rowCount(), rows + 2);
    // The scrolling could come a little after the rows, so the position is read again only when a
    // late jump has had time to happen.
    QTest::qWait(100);
    QCOMPARE(table->verticalScrollBar()->value(), 0);
    // At the end again, it follows once more.
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    // The read of everything: 17 exchanges of two frames each.
    QTest::mouseClick(rig.Find<QPushButton>("cmdFrame3Receive"), Qt::LeftButton);
    // Asks the runner as well as the engine: between two of the 17 exchanges an idle engine
    // doesn't yet mean the end of the read.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy() && !rig.core.Runner().Running(), 5000);
    // The two frames of the information read plus 17 times 2, so 34 more. The last row is then at
    // index rows + 2 + 33, counted from zero.
    QTRY_COMPARE(rig.window.FrameLog().Model().rowCount(), rows + 2 + 34);
    QTRY_COMPARE(lastShown(), rows + 2 + 33);
}

void FrameLogTest::floatingLogGoesWithTheWindow() {
    // A floating dock is a window of its own: the main window's end closes it, and its view
    // then lays itself out once more. Nothing of the dock may run by then (the sanitizer build
    // reports a slot that reaches the dock after its own destructor).
    auto rig = std::make_unique<WindowRig>(kEnglish);
    SimBus& bus = rig->AddPort(1, QStringLiteral("ttyT1"));
    bus.AddModule(5, 4);
    rig->bus.SetInstant(true);
    rig->window.Load();
    rig->window.resize(1000, 700);
    rig->window.show();
    FrameLogDock& dock = rig->window.FrameLog();
    dock.show();
    dock.setFloating(true);
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    rig->table.Current().CardNumber = 5;
    rig->commands.ReadAll(rig->table.CurrentModule);
    QTRY_VERIFY_WITH_TIMEOUT(!rig->engine.Busy() && !rig->core.Runner().Running(), 5000);
    auto* table = rig->Find<QTableView>("FrameLogTable");
    QTRY_COMPARE(table->model()->rowCount(), 34);
    // There must be more rows than fit, so that the view has a scroll range when it is laid out
    // again during the destruction.
    QTRY_VERIFY(table->verticalScrollBar()->maximum() > 0);
    // The actual step under test: it passes by getting through without a crash or a sanitizer
    // report. The dock and table references above are dangling from here on.
    rig.reset();
}

void FrameLogTest::saveWritesTextOrCsv_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter"); // the one chosen; empty: the one offered first
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("csv");
    const QString csvFiles = QStringLiteral("CSV files (*.csv)");
    // A suffix in the typed name decides the format, whatever filter is chosen. Only a name
    // without one looks at the filter: the CSV filter adds .csv and writes CSV, while no choice
    // leaves the name as it is and writes text.
    QTest::newRow("text") << "frames.txt" << QString() << "frames.txt" << false;
    QTest::newRow("csv") << "frames.csv" << QString() << "frames.csv" << true;
    QTest::newRow("no suffix") << "frames" << QString() << "frames" << false;
    QTest::newRow("no suffix, CSV filter") << "frames" << csvFiles << "frames.csv" << true;
    QTest::newRow("text name, CSV filter") << "frames.txt" << csvFiles << "frames.txt" << false;
    QTest::newRow("csv name, text filter")
        << "frames.csv" << QStringLiteral("Text files (*.txt)") << "frames.csv" << true;
}

void FrameLogTest::saveWritesTextOrCsv() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(bool, csv);
    LoggedRig r;
    r.ReadInformation();
    const QString sentBytes = QStringLiteral("AA AA 03 05 11 00 16");
    const QString answerBytes = Cell(r.table, 1, 5);
    const QString path = r.rig.folder.filePath(written);
    // The answerer replies to the file dialog in the user's place, so the name and filter must be
    // set before the click on Save.
    r.rig.answerer.SetFile(r.rig.folder.filePath(name));
    r.rig.answerer.SetFilter(filter);
    QTest::mouseClick(r.rig.Find<QPushButton>("FrameLogSave"), Qt::LeftButton);
    QCOMPARE(r.rig.answerer.seen.size(), 1);
    QCOMPARE(r.rig.answerer.seen.first().Title, QStringLiteral("Save frame log"));
    QCOMPARE(r.rig.answerer.seen.first().Filters,
             QStringList({"Text files (*.txt)", "CSV files (*.csv)"}));
    // Nothing under the name as typed when a suffix went on.
    QCOMPARE(QFile::exists(r.rig.folder.filePath(name)), name == written);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The file, like the clipboard, ends its last line with a line feed, which leaves an empty
    // piece to take off.
    QCOMPARE(lines.takeLast(), QString());
    if (csv) {
        // The heading has no time in front, so it must be taken off before WithoutTimes, which
        // would report it as a bad line.
        QCOMPARE(lines.takeFirst(),
                 QStringLiteral("time,port,card,direction,command,bytes,verdict"));
        QCOMPARE(WithoutTimes(lines),
                 QStringList({"ttyT1,card 5,tx,read block 0," + sentBytes + ",sent",
                              "ttyT1,card 5,rx,read block 0," + answerBytes + ",accepted"}));
    } else {
        QCOMPARE(WithoutTimes(lines),
                 QStringList({"ttyT1\tcard 5\ttx\tread block 0\t" + sentBytes + "\tsent",
                              "ttyT1\tcard 5\trx\tread block 0\t" + answerBytes + "\taccepted"}));
    }
}

void FrameLogTest::viewMenuOpensAndRemembers() {
    // Each step starts the window afresh, checks that the dock is as the last step left it,
    // and opens or closes it: through the View menu, or with the dock's own close button.
    struct Step {
        bool OpenBefore;
        bool CloseButton;
    };
    // The steps run as closed and opened by the menu, open and closed by the menu, closed and
    // opened, open and closed by its button, closed and opened. Each OpenBefore must be the
    // opposite of the one before it, as each step toggles the dock once.
    for (const Step& step : {Step{false, false}, Step{true, false}, Step{false, false},
                             Step{true, true}, Step{false, false}}) {
        // Built anew in each pass and destroyed at its end, so the state can reach the next pass
        // only through the stored settings.
        WindowRig rig(kEnglish);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        FrameLogDock* dock = rig.Find<FrameLogDock>("FrameLogDock");
        QVERIFY(dock);
        QCOMPARE(dock->isVisible(), step.OpenBefore);
        QMenu* view = rig.Find<QMenu>("MnuView");
        QCOMPARE(view->title(), QStringLiteral("&View"));
        QAction* entry = rig.Find<QAction>("MnuView_FrameLog");
        QCOMPARE(entry->text(), QStringLiteral("&Frame log"));
        QCOMPARE(entry->isChecked(), step.OpenBefore);
        if (step.CloseButton) {
            // This is the object name Qt itself gives the close button in a dock's title bar.
            auto* close =
                dock->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
        } else {
            ClickMenuEntry(rig.window, view, entry);
        }
        QCOMPARE(dock->isVisible(), !step.OpenBefore);
        // The check mark must follow the dock even when its own button closed it and the menu was
        // not involved.
        QCOMPARE(entry->isChecked(), !step.OpenBefore);
    }
}

void FrameLogTest::keepsTheNewestTenThousand() {
    FrameLogModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    FrameEvent event;
    event.WallClock = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6));
    // Card and block together number the frames, as the card alone starts over after 256. Frame 3
    // is card 3, block 0; the last, 10002, is 39 * 256 + 18, so card 18, block 39.
    for (int i = 0; i < 10003; ++i) {
        event.Card = uint8_t(i % 256);
        event.Block = uint8_t(i / 256);
        model.Append(event);
    }
    QCOMPARE(model.rowCount(), 10000);
    // The oldest three went: the log starts at the fourth frame and ends at the last.
    QCOMPARE(model.index(0, FrameLogModel::Card).data().toString(), QStringLiteral("3"));
    QCOMPARE(model.index(0, FrameLogModel::Command).data().toString(),
             QStringLiteral("code 00 block 0"));
    QCOMPARE(model.index(9999, FrameLogModel::Card).data().toString(), QStringLiteral("18"));
    QCOMPARE(model.index(9999, FrameLogModel::Command).data().toString(),
             QStringLiteral("code 00 block 39"));
    // One row in at the end per frame, one out at the start once full; nothing else changes.
    QCOMPARE(inserted.size(), 10003);
    QCOMPARE(removed.size(), 3);
    // Arguments 1 and 2 of these signals are the first and last row concerned; argument 0 is the
    // parent.
    QCOMPARE(removed.first().at(1).toInt(), 0);
    QCOMPARE(removed.first().at(2).toInt(), 0);
    // Row 9999 and not 10000: the oldest row goes out before the new one comes in, so the model
    // never holds more than its limit.
    QCOMPARE(inserted.last().at(1).toInt(), 9999);
    QCOMPARE(inserted.last().at(2).toInt(), 9999);
    // A reset would make an attached view drop its selection, so a full log must not fall back on
    // one.
    QCOMPARE(reset.size(), 0);
    QCOMPARE(changed.size(), 0);

    // A burst at once: one removal and one insertion, the newest kept in their order.
    std::vector<FrameEvent> burst;
    // Five frames more than the log holds. The first one kept is number 5, card 5; the last is
    // 10004, which is 50 * 200 + 4, so card 4.
    for (int i = 0; i < 10005; ++i) {
        event.Card = uint8_t(i % 200);
        burst.push_back(event);
    }
    inserted.clear();
    removed.clear();
    model.Append(burst);
    QCOMPARE(model.rowCount(), 10000);
    // A burst has to be announced as one range, not as ten thousand single rows, each of which
    // would make the view work.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(model.index(0, FrameLogModel::Card).data().toString(), QStringLiteral("5"));
    QCOMPARE(model.index(9999, FrameLogModel::Card).data().toString(), QStringLiteral("4"));
    // A short burst into a full log pushes out as many as it brings.
    model.Append(std::vector<FrameEvent>(3, event));
    QCOMPARE(model.rowCount(), 10000);
    // Three more rows went from the front, so the log starts at frame 8 of the burst. Its last
    // frame moved up from row 9999 to 9996; the three added copies also carry card 4.
    QCOMPARE(model.index(0, FrameLogModel::Card).data().toString(), QStringLiteral("8"));
    QCOMPARE(model.index(9996, FrameLogModel::Card).data().toString(), QStringLiteral("4"));
}

void FrameLogTest::cellsInTheWindowsLanguage_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("english"); // command, then verdict
    QTest::addColumn<QString>("chinese");
    // Each case gives the command and verdict as one text with a bar between them, the form in
    // which the test joins the two cells.
    const auto row = [](const char* name, int code, int block, FrameVerdict verdict,
                        const char* english, const char* chinese) {
        QTest::newRow(name) << code << block << int(verdict) << QString::fromUtf8(english)
                            << QString::fromUtf8(chinese);
    };
    row("read, sent", 0x11, 16, FrameVerdict::Sent, "read block 16 | sent", "读取 块 16 | 已发送");
    row("write, accepted", 0x12, 3, FrameVerdict::Accepted, "write block 3 | accepted",
        "写入 块 3 | 已接受");
    row("beckon, no start", 0x10, 0, FrameVerdict::NoStart, "beckon block 0 | rejected: no start",
        "召唤 块 0 | 不接受：没有帧头");
    row("balance, short", 0x14, 0, FrameVerdict::Short, "balance block 0 | rejected: short",
        "桥路平衡 块 0 | 不接受：帧不完整");
    // A code without a name of its own is shown as two hex digits, while the block stays decimal:
    // 0x0A gives "code 0A", and 255 is the largest block a byte can hold.
    row("another code, bad checksum", 0x0A, 255, FrameVerdict::BadChecksum,
        "code 0A block 255 | rejected: bad checksum", "代码 0A 块 255 | 不接受：校验和错误");
    row("wrong code", 0x11, 1, FrameVerdict::WrongCode, "read block 1 | rejected: wrong code",
        "读取 块 1 | 不接受：命令码错误");
    row("wrong block", 0x11, 2, FrameVerdict::WrongBlock, "read block 2 | rejected: wrong block",
        "读取 块 2 | 不接受：块号错误");
    row("wrong N", 0x11, 5, FrameVerdict::WrongN, "read block 5 | rejected: wrong N",
        "读取 块 5 | 不接受：长度 N 错误");
    row("time-out", 0x12, 9, FrameVerdict::TimedOut, "write block 9 | time-out",
        "写入 块 9 | 超时");
    row("another block", 0x11, 6, FrameVerdict::IgnoredBlock,
        "read block 6 | ignored: another block", "读取 块 6 | 忽略：其他块的应答");
    row("another card", 0x11, 7, FrameVerdict::IgnoredCard, "read block 7 | ignored: another card",
        "读取 块 7 | 忽略：其他卡号的应答");
    row("another request", 0x11, 8, FrameVerdict::IgnoredRequest,
        "read block 8 | ignored: another request's answer", "读取 块 8 | 忽略：其他请求的应答");
}

// The view's command and verdict cells follow the window's language, also for the rows that
// came before it was given; the log line of the same frame stays English.
void FrameLogTest::cellsInTheWindowsLanguage() {
    QFETCH(int, code);
    QFETCH(int, block);
    QFETCH(int, verdict);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    FrameLogModel model;
    FrameEvent event;
    event.WallClock = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6));
    event.Card = 5;
    // Only the verdict Sent belongs to an outgoing frame; with any other verdict here the frame is
    // built as a received one.
    event.Direction =
        verdict == int(FrameVerdict::Sent) ? FrameDirection::Sent : FrameDirection::Received;
    event.Code = uint8_t(code);
    event.Block = uint8_t(block);
    event.Verdict = FrameVerdict(verdict);
    model.Append(event);
    // Reads the cells anew at each call, so the same lambda serves before and after a change of
    // language.
    const auto cells = [&model] {
        return model.index(0, FrameLogModel::Command).data().toString() + QStringLiteral(" | ") +
               model.index(0, FrameLogModel::Verdict).data().toString();
    };
    QCOMPARE(cells(), english);
    // Set up after the row went in, so that it counts only what SetLanguage announces. Without
    // that signal an open view would keep showing the old words until something else repainted it.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.SetLanguage(UiLanguage::Chinese);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(cells(), chinese);
    const QStringList line = FrameLogLine(event, QStringLiteral("ttyT1")).split(QLatin1Char('\t'));
    // Fields 4 and 6 are the command and the verdict, after time, port, card and direction. The
    // split keeps empty fields, so the verdict stays at 6 though the event was given no bytes.
    QCOMPARE(line.at(4) + QStringLiteral(" | ") + line.at(6), english);
    // Going back must bring the English words again, which works only if the row keeps the frame's
    // values and not its translated text.
    model.SetLanguage(UiLanguage::English);
    QCOMPARE(cells(), english);
}

void FrameLogTest::chineseCaptions() {
    WindowRig rig(kSimplified);
    rig.AddPort(1, QStringLiteral("ttyT1"));
    // The window is never shown here: the captions must be in place once it is loaded.
    rig.window.Load();
    QCOMPARE(rig.Find<QMenu>("MnuView")->title(), QStringLiteral("视图(&V)"));
    QCOMPARE(rig.Find<QAction>("MnuView_FrameLog")->text(), QStringLiteral("帧记录(&F)"));
    QCOMPARE(rig.Find<FrameLogDock>("FrameLogDock")->windowTitle(), QStringLiteral("帧记录"));
    QCOMPARE(rig.Find<QPushButton>("FrameLogClear")->text(), QStringLiteral("清除"));
    QCOMPARE(rig.Find<QPushButton>("FrameLogCopy")->text(), QStringLiteral("复制"));
    QCOMPARE(rig.Find<QPushButton>("FrameLogSave")->text(), QStringLiteral("保存..."));
    QCOMPARE(rig.Find<QLabel>("FrameLogCardLabel")->text(), QStringLiteral("卡号(&C)"));
}

// Written out instead of using QTEST_MAIN because the environment has to be changed before the
// application object exists.
int main(int argc, char* argv[]) {
    // The settings go to a folder of the test's own, never the user's.
    QTemporaryDir config;
    // QSettings looks for its files under this folder on Linux. It must be set before the first
    // settings object is made, or init would clear settings outside the temporary folder.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    // QSettings made without arguments, as in init, finds its place by these two names, so they
    // have to be set before the tests run.
    QApplication::setOrganizationName(QStringLiteral("TarvexTest"));
    QApplication::setApplicationName(QStringLiteral("FrameLog"));
    FrameLogTest test;
    // The result is zero when all tests passed, and it becomes the exit code that a test runner
    // looks at.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_frame_log.moc"
