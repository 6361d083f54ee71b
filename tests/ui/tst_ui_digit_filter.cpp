#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/DigitKeyEventFilter.h"

namespace {

// The ways text reaches a box other than by typing it key by key.
enum class Way { CtrlV, ShiftInsert, ContextMenu, Drop, MiddleClick };

void PasteByKey(QLineEdit* box, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(box, key, modifiers);
}

// Right-click, then the menu's Paste entry, as a person does it.
bool PasteByContextMenu(QLineEdit* box) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    // The entry is known by the shortcut it shows, whatever the language of its text.
    const QString shortcut =
        u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(shortcut))
            paste = action;
    }
    if (paste)
        paste->trigger();
    menu->close();
    return paste != nullptr;
}

// Text dragged from another program and dropped at the end of the box.
void Drop(QLineEdit* box, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    const QPointF at(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
}

// Puts the text where the chosen way takes it from, and brings it into the box.
void Bring(QLineEdit* box, Way way, const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (way) {
    case Way::CtrlV:
        clipboard->setText(text);
        PasteByKey(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        clipboard->setText(text);
        PasteByKey(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::ContextMenu:
        clipboard->setText(text);
        QVERIFY(PasteByContextMenu(box));
        break;
    case Way::Drop:
        Drop(box, text);
        break;
    case Way::MiddleClick:
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() - 2, 4));
        break;
    }
}

bool Available(Way way) {
    return way != Way::MiddleClick || QGuiApplication::clipboard()->supportsSelection();
}

} // namespace

Q_DECLARE_METATYPE(Way)

// Text that arrives in one piece passes the same filter as typed keys: only the digits stay.
class DigitFilterTest : public QObject {
    Q_OBJECT

private slots:
    void pastedTextKeepsOnlyDigits_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("letters and minus") << "" << 0 << "12ab-3"
                                           << "123" << 3;
        QTest::newRow("no digit at all") << "" << 0 << "abc"
                                         << "" << 0;
        QTest::newRow("thousands separator") << "" << 0 << "1,234"
                                             << "1234" << 4;
        QTest::newRow("full-width digits") << "" << 0 << QString::fromUtf8("１２") << "" << 0;
        QTest::newRow("decimal point") << "" << 0 << "2.5"
                                       << "25" << 2;
        QTest::newRow("control characters") << "" << 0 << "4\b5\t6\n"
                                            << "456" << 3;
        QTest::newRow("into the middle") << "19" << 1 << "x2-"
                                         << "129" << 2;
        QTest::newRow("nothing left") << "19" << 1 << "-"
                                      << "19" << 1;
        // The program's own text stays as it is; only what the paste brings is filtered.
        QTest::newRow("after a loaded negative number") << "-12" << 3 << "x3-"
                                                        << "-123" << 4;
    }
    void pastedTextKeepsOnlyDigits() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        QLineEdit box;
        box.installEventFilter(new DigitKeyEventFilter(&box));
        box.setText(before);
        box.setCursorPosition(caret);
        box.show();
        Bring(&box, Way::CtrlV, pasted);
        QCOMPARE(box.text(), after);
        QCOMPARE(box.cursorPosition(), caretAfter);
    }

    void everyWayIsFiltered_data() {
        QTest::addColumn<Way>("way");
        QTest::newRow("Ctrl+V") << Way::CtrlV;
        QTest::newRow("Shift+Insert") << Way::ShiftInsert;
        QTest::newRow("context menu") << Way::ContextMenu;
        QTest::newRow("drop") << Way::Drop;
        QTest::newRow("middle click") << Way::MiddleClick;
    }
    void everyWayIsFiltered() {
        QFETCH(Way, way);
        if (!Available(way))
            QSKIP("this platform has no selection clipboard");
        QLineEdit box;
        box.installEventFilter(new DigitKeyEventFilter(&box));
        box.resize(200, 24);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        Bring(&box, way, QStringLiteral("7a-8"));
        QCOMPARE(box.text(), QStringLiteral("78"));
    }

    // The program's own text is not typed: a negative serial number from a file still shows.
    void programTextIsNotFiltered() {
        QLineEdit box;
        box.installEventFilter(new DigitKeyEventFilter(&box));
        box.show();
        QTest::keyClick(&box, Qt::Key_1);
        box.setText(QStringLiteral("-12"));
        QCOMPARE(box.text(), QStringLiteral("-12"));
        // Typing goes on as before: digits pass, the minus sign already there stays.
        QTest::keyClicks(&box, QStringLiteral("5a"));
        QCOMPARE(box.text(), QStringLiteral("-125"));
        box.setText(QStringLiteral("x"));
        QCOMPARE(box.text(), QStringLiteral("x"));
    }

    // In the serial number box: what is left of the paste is what is stored, and a number too
    // large for the field is refused with the input error message.
    void serialNumberBoxStoresWhatIsShown() {
        WindowRig rig(kEnglish);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.window.Load();
        auto* box = rig.Find<QLineEdit>("txtModuleNumber");
        box->setFocus();
        Bring(box, Way::CtrlV, QStringLiteral("12ab-3"));
        QCOMPARE(box->text(), QStringLiteral("123"));
        QCOMPARE(rig.table.Current().SerialNumber, 123);
        QVERIFY(rig.answerer.seen.isEmpty());

        box->selectAll();
        Bring(box, Way::CtrlV, QString(400, u'9'));
        QTRY_COMPARE(rig.answerer.seen.size(), 1);
        QCOMPARE(rig.answerer.seen[0].Text, QStringLiteral("Input data error."));
        QCOMPARE(rig.table.Current().SerialNumber, 123);
    }
};

QTEST_MAIN(DigitFilterTest)
#include "tst_ui_digit_filter.moc"
