// The keys of the menu entries: the program's own first, where the menu shows them, the
// platform's for Exit and Save As beside them, a key for each entry that had none, and no key
// that two commands share.
#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QShortcut>
#include <QSignalSpy>
#include <QtTest>

#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/window/MenuKeys.h"

namespace {

// Portable text is read the same way on every platform and in every language. An empty text
// becomes an empty sequence and stays in the list, which the "empty and twice" row depends on.
QList<QKeySequence> Keys(const QStringList& texts) {
    QList<QKeySequence> keys;
    for (const QString& text : texts)
        keys.append(QKeySequence(text, QKeySequence::PortableText));
    return keys;
}

// Standard keys are numbered from 0 up, so -1 cannot be mistaken for one.
constexpr int kNoStandardKey = -1;

} // namespace

// The first test checks the joining of key lists by itself, without a window. The others build a
// fresh rig each and look at the actions the window really has, and the last two send real key
// presses.
class MenuKeysTest : public QObject {
    Q_OBJECT
private slots:
    void platformKeysJoinTheOwn_data() {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QStringList>("platform");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("none on the platform") << "Ctrl+X" << QStringList{} << QStringList{"Ctrl+X"};
        QTest::newRow("one") << "Ctrl+X" << QStringList{"Ctrl+Q"}
                             << QStringList{"Ctrl+X", "Ctrl+Q"};
        QTest::newRow("the same as the own")
            << "Ctrl+A" << QStringList{"Ctrl+A"} << QStringList{"Ctrl+A"};
        // The empty key is dropped and the repeated one is taken once, so three platform entries
        // add a single key to Ctrl+A.
        QTest::newRow("empty and twice")
            << "Ctrl+A" << QStringList{"", "Ctrl+Shift+S", "Ctrl+Shift+S"}
            << QStringList{"Ctrl+A", "Ctrl+Shift+S"};
        QTest::newRow("two, in the platform's order") << "Ctrl+X" << QStringList{"Alt+F4", "Ctrl+Q"}
                                                      << QStringList{"Ctrl+X", "Alt+F4", "Ctrl+Q"};
    }
    void platformKeysJoinTheOwn() {
        QFETCH(QString, own);
        QFETCH(QStringList, platform);
        QFETCH(QStringList, keys);
        // Whole lists are compared, so the order counts too: the own key first, then the
        // platform's as they came.
        QCOMPARE(WithPlatformKeys(QKeySequence(own, QKeySequence::PortableText), Keys(platform)),
                 Keys(keys));
    }

    // The last column is a QKeySequence::StandardKey as an int, or the marker for entries that
    // have only their own key.
    void entryCarriesItsKeys_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("own");
        QTest::addColumn<int>("standard");
        QTest::newRow("Exit") << "MnuFile_Exit"
                              << "Ctrl+X" << int(QKeySequence::Quit);
        QTest::newRow("Save As") << "MnuFile_SaveAs"
                                 << "Ctrl+A" << int(QKeySequence::SaveAs);
        QTest::newRow("Search") << "MnuOperate_Search"
                                << "F5" << kNoStandardKey;
        QTest::newRow("Balance") << "MnuOperate_Balance"
                                 << "Ctrl+B" << kNoStandardKey;
        QTest::newRow("Frame log") << "MnuView_FrameLog"
                                   << "Ctrl+L" << kNoStandardKey;
    }
    void entryCarriesItsKeys() {
        QFETCH(QString, entry);
        QFETCH(QString, own);
        QFETCH(int, standard);
        WindowRig rig(kEnglish);
        auto* action = rig.Find<QAction>(entry);
        QVERIFY(action);
        const QList<QKeySequence> keys = action->shortcuts();
        // The menu shows the first.
        QCOMPARE(action->shortcut(), QKeySequence(own, QKeySequence::PortableText));
        // Calling first() needs a list that is not empty. The comparison above ensures it, as an
        // action without keys reports an empty shortcut and ends the test there.
        QCOMPARE(keys.first(), QKeySequence(own, QKeySequence::PortableText));
        // Worked out here and not through WithPlatformKeys, so a mistake in that function cannot
        // hide itself. The result depends on the platform of the run: where Quit is bound to
        // Ctrl+Q, Exit must have Ctrl+X and Ctrl+Q; where it has no binding, Ctrl+X alone.
        QList<QKeySequence> expected{keys.first()};
        if (standard != kNoStandardKey) {
            for (const QKeySequence& key :
                 QKeySequence::keyBindings(QKeySequence::StandardKey(standard))) {
                // Skips empty bindings and those already listed, as when the platform's key equals
                // the entry's own.
                if (!key.isEmpty() && !expected.contains(key))
                    expected.append(key);
            }
        }
        QCOMPARE(keys, expected);
        bool inMenu = false;
        for (QObject* object : action->associatedObjects())
            inMenu = inMenu || qobject_cast<QMenu*>(object);
        // An action can also belong to the window or a tool bar; at least one of its owners must
        // be a menu.
        QVERIFY(inMenu);
    }

    void noKeyIsTakenTwice() {
        WindowRig rig(kEnglish);
        QList<QKeySequence> taken;
        // A failed check returns from the lambda only, so the loops go on and further clashes are
        // reported as well.
        const auto take = [&taken](const QKeySequence& key, const QString& by) {
            QVERIFY2(!taken.contains(key), qPrintable(key.toString() + " again for " + by));
            // The frame log's card filter has these keys, inside the dock alone.
            if (by == QLatin1String("FrameLogFind"))
                return;
            // Reached by all keys but the card filter's. Those are compared with the keys found
            // before them and not recorded, so a later owner of the same key would go unnoticed
            // here; the two checks at the end close that gap.
            taken.append(key);
        };
        for (QAction* action : rig.window.findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts())
                take(key, action->objectName());
        }
        // Shortcuts come after the actions and share the same list, so a clash between the two
        // kinds is found too.
        for (QShortcut* shortcut : rig.window.findChildren<QShortcut*>()) {
            for (const QKeySequence& key : shortcut->keys())
                take(key, QStringLiteral("a window shortcut"));
        }
        // Nothing else of the window has them.
        QVERIFY(!taken.contains(QKeySequence(QStringLiteral("Ctrl+F"))));
        QVERIFY(!taken.contains(QKeySequence(QStringLiteral("F3"))));
    }

    // Search starts an exchange on the bus, which is why the test adds a port and makes the bus
    // instant; the frame log entry needs neither.
    void keyTriggersItsEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::newRow("Search") << "MnuOperate_Search"
                                << "F5";
        QTest::newRow("Frame log") << "MnuView_FrameLog"
                                   << "Ctrl+L";
    }
    void keyTriggersItsEntry() {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        WindowRig rig(kEnglish);
        rig.AddPort(1, QStringLiteral("ttyT1"));
        rig.bus.SetInstant(true);
        rig.window.Load();
        rig.window.show();
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        // The spy must be connected before the key is pressed, or the signal would be missed.
        QSignalSpy triggered(rig.Find<QAction>(entry), &QAction::triggered);
        const QKeySequence sequence(key, QKeySequence::PortableText);
        QTest::keySequence(&rig.window, sequence);
        // A key claimed by two active shortcuts is ambiguous to Qt and triggers neither action, so
        // this count also shows that the key has one owner.
        QTRY_COMPARE(triggered.count(), 1);
        // Lets the search finish before the rig goes out of scope. For the frame log the engine is
        // idle and this passes at once.
        QTRY_VERIFY(!rig.engine.Busy());
    }

    void frameLogKeyShowsAndHidesTheLog() {
        WindowRig rig(kEnglish);
        rig.window.Load();
        rig.window.show();
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        auto* dock = rig.Find<QDockWidget>("FrameLogDock");
        // The key toggles, so the starting state matters: only from a hidden dock does the first
        // press show it.
        QVERIFY(!dock->isVisible());
        QTest::keySequence(&rig.window, QKeySequence(QStringLiteral("Ctrl+L")));
        // Waits for the dock to appear before the second press, so that each press is judged by
        // its own effect.
        QTRY_VERIFY(dock->isVisible());
        QTest::keySequence(&rig.window, QKeySequence(QStringLiteral("Ctrl+L")));
        QTRY_VERIFY(!dock->isVisible());
    }
};

QTEST_MAIN(MenuKeysTest)
#include "tst_ui_menu_keys.moc"
