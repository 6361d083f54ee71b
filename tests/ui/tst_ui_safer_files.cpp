/*
 * Plays a person at the window's file menu and compares the record, title, status bar, dialogs and
 * recent list with what each command should leave. A test builds a rig with a simulated module,
 * may run a search, gives the answerer a path and only then clicks, since the dialog is answered
 * from what was set before. The answerer logs dialogs in `seen`, where the file dialog comes first
 * and a question second, so stale entries are cleared before counting. The recent list lives in
 * QSettings, which outlasts a rig: `init` empties it before a test, and `main` redirects it before
 * the application starts.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "model/ConfigFile.h"
#include "model/RecordImage.h"
#include "model/TypeCatalogue.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"

// The file commands' guards and helps: the model question of Open and its question for a file
// that is not a configuration file, the file in the title, Save As's note, name and filters, and
// File > Recent files; driven through the menus with clicks and keys.
class SaferFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row too, so a file opened in one row cannot appear in the empty recent
    // list that a Cancel row expects.
    void init();
    void otherModelAsks_data();
    void otherModelAsks();
    void noQuestionWithoutASearchOrForTheSameModel();
    void notAConfigFileAsks_data();
    void notAConfigFileAsks();
    void openKeepsTheModuleInView_data();
    void openKeepsTheModuleInView();
    void titleNamesTheFile_data();
    void titleNamesTheFile();
    void saveAsNotesSuggestsAndFilters_data();
    void saveAsNotesSuggestsAndFilters();
    void recentFiles();
};

namespace {

// Type codes as a record's `TypeCode` holds them and as the simulated module is given them.
constexpr int kRx820 = 3;
constexpr int kRx830 = 4;

// File > Recent files > entry `n` (from 1), clicked.
void ClickRecent(QMainWindow& window, int n) {
    // The waits and checks here return from this helper alone, not from the calling test, so
    // callers still check the outcome of the click themselves.
    auto* file = window.findChild<QMenu*>(QStringLiteral("MnuFile"));
    auto* recent = window.findChild<QMenu*>(QStringLiteral("MnuFile_Recent"));
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    // The menu must be open before the next click is aimed at a place inside it.
    QTRY_VERIFY(file->isVisible());
    QTest::mouseClick(file, Qt::LeftButton, {},
                      file->actionGeometry(recent->menuAction()).center());
    QTRY_VERIFY(recent->isVisible());
    // `value` gives null for a place beyond the list, so a missing entry fails the check below
    // instead of being dereferenced.
    QAction* entry = recent->actions().value(n - 1);
    QVERIFY(entry);
    QTest::mouseClick(recent, Qt::LeftButton, {}, recent->actionGeometry(entry).center());
    QTRY_VERIFY(!file->isVisible());
}

// Reads the submenu's actions without opening it, so the list must be current before anyone looks.
// Texts keep their mnemonic, as in "&1 f.cfg", and an empty list means no entries at all, not even
// a placeholder.
QStringList RecentEntries(QMainWindow& window) {
    QStringList texts;
    for (QAction* entry : window.findChild<QMenu*>(QStringLiteral("MnuFile_Recent"))->actions())
        texts.append(entry->text());
    return texts;
}

// A shown window with one module, card 5 on port 1, that has not been searched for: a test decides
// with `Search` whether the module counts as found.
struct FileRig {
    WindowRig rig;
    explicit FileRig(int lcid, int type = kRx820) : rig(lcid) {
        // Port and module exist before `Load`, so that the window finds the port at its start.
        rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(5, uint8_t(type));
        rig.bus.SetInstant(true);
        rig.window.Load();
        rig.window.show();
    }
    // False when the engine is still busy after 20 seconds; callers wrap it in QVERIFY.
    bool Search() {
        QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return !rig.engine.Busy(); }, 20000))
            return false;
        // Drops the search's closing message. Left in, it would be entry 0 and the file dialog
        // entry 1, where the tests look for the question.
        rig.answerer.seen.clear();
        return true;
    }
    // A file of the given model, serial number 4321.
    QString ModelFile(const QString& name, int type) {
        // A copy, so the changes below reach the file and not the record in view.
        ModuleRecord record = rig.table.Current();
        // Only the code changes; the model name in the file stays that of the copied record. The
        // model question therefore has to take "RX-830" from the code.
        record.TypeCode = type;
        record.SerialNumber = 4321;
        const QString path = rig.folder.filePath(name);
        // An empty path tells the caller that writing failed.
        return WriteConfigFile(path, record).Written ? path : QString();
    }
};

} // namespace

void SaferFilesTest::init() {
    QSettings().clear();
}

void SaferFilesTest::otherModelAsks_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    const QString english =
        "The file holds an RX-830; the selected module is an RX-820. Load it anyway?";
    QTest::newRow("OK") << kEnglish << false << english << "Module Setup";
    QTest::newRow("Cancel") << kEnglish << true << english << "Module Setup";
    QTest::newRow("Chinese OK") << kSimplified << false
                                << "文件中是RX-830，所选模块是RX-820。仍要载入吗？"
                                << "模块参数设置";
}

// The module found is an RX-820 and the file an RX-830, so Open must ask before it touches the
// record. Cancel leaves record, title and recent list as they were; OK takes the file whole, its
// serial number 4321 included, as the module's own number is kept only for a file of the same
// model.
void SaferFilesTest::otherModelAsks() {
    QFETCH(int, lcid);
    QFETCH(bool, cancel);
    QFETCH(QString, question);
    QFETCH(QString, title);
    FileRig r(lcid);
    QVERIFY(r.Search());
    QCOMPARE(r.rig.table.Current().TypeCode, kRx820);
    const int serial = r.rig.table.Current().SerialNumber;
    const QString titleBefore = r.rig.window.windowTitle();
    const QString path = r.ModelFile(QStringLiteral("rx830.cfg"), kRx830);
    QVERIFY(!path.isEmpty());
    r.rig.answerer.SetFile(path);
    // Applies to the question: the file dialog still hands over its path in the Cancel row, or no
    // second dialog would come.
    r.rig.answerer.SetCancel(cancel);
    ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_Open");
    QTRY_COMPARE(r.rig.answerer.seen.size(), 2);
    QCOMPARE(r.rig.answerer.seen.at(1).Text, question);
    QCOMPARE(r.rig.answerer.seen.at(1).Title, title);
    if (cancel) {
        QCOMPARE(r.rig.table.Current().TypeCode, kRx820);
        QCOMPARE(r.rig.table.Current().SerialNumber, serial);
        QCOMPARE(r.rig.window.windowTitle(), titleBefore);
        // A refused file is not remembered as a recent one.
        QCOMPARE(RecentEntries(r.rig.window), QStringList());
    } else {
        QCOMPARE(r.rig.table.Current().TypeCode, kRx830);
        QCOMPARE(r.rig.table.Current().SerialNumber, 4321);
        QVERIFY(r.rig.window.windowTitle().startsWith(QStringLiteral("rx830.cfg - ")));
    }
}

// The model question needs both a module found and a different model. The first case has a
// different model (the start-up record's type is 2, the file's 4) but no search; the second has a
// search but type 3 on both sides.
void SaferFilesTest::noQuestionWithoutASearchOrForTheSameModel() {
    struct Case {
        bool Search;
        int FileType;
    };
    for (const Case& c : {Case{false, kRx830}, Case{true, kRx820}}) {
        FileRig r(kEnglish);
        if (c.Search)
            QVERIFY(r.Search());
        // Read before the open, which could replace it with the file's 4321.
        const int moduleSerial = r.rig.table.Current().SerialNumber;
        r.rig.answerer.SetFile(r.ModelFile(QStringLiteral("file.cfg"), c.FileType));
        ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_Open");
        // The title changes when the file has been taken, so the checks below see the record after
        // the load.
        QTRY_VERIFY(r.rig.window.windowTitle().startsWith(QStringLiteral("file.cfg - ")));
        // A file of the model found keeps the module's own serial number.
        QCOMPARE(r.rig.table.Current().SerialNumber, c.Search ? moduleSerial : 4321);
        QCOMPARE(r.rig.table.Current().TypeCode, c.FileType);
        QCOMPARE(r.rig.answerer.seen.size(), 1); // the file dialog alone
    }
}

// A file must have both the right size and a known type code. The rows break one or both: the text
// has neither, "type 9" only the size, "short" and "long" only the type. Name and type are looked
// at in the OK rows alone.
void SaferFilesTest::notAConfigFileAsks_data() {
    QTest::addColumn<QString>("kind"); // what the file holds; see the test
    QTest::addColumn<int>("lcid");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("name"); // the model name and type code that OK loads
    QTest::addColumn<int>("type");
    // The sentence written by the test is 39 characters and a newline, hence 40 bytes.
    const QString text40 = "The file holds 40 bytes and type code 111 (no model); a configuration "
                           "file holds 8679 bytes of a known model. Load it anyway?";
    // The first 20 characters of that text, which end up in the model name when it is loaded as a
    // record.
    const QString name40 = "hello, this is not a";
    // What the information panel makes of a type code of no model is its own affair: -1, not
    // looked at.
    QTest::newRow("a text file, OK") << "text" << kEnglish << false << text40 << name40 << -1;
    QTest::newRow("a text file, Cancel") << "text" << kEnglish << true << text40 << name40 << -1;
    QTest::newRow("a text file, Chinese, Cancel")
        << "text" << kSimplified << true
        << "文件共40字节，类型代码为111（无此型号）；配置文件为8679字节，且为已知型号。仍要载入吗？"
        << name40 << -1;
    QTest::newRow("8679 bytes of type code 9, OK")
        << "type 9" << kEnglish << false
        << "The file holds 8679 bytes and type code 9 (no model); a configuration file holds "
           "8679 bytes of a known model. Load it anyway?"
        << "RX-830" << 9;
    // The type code is still read as 4, so it lies within the first 100 bytes; the size alone
    // brings the question.
    QTest::newRow("the first 100 bytes of an RX-830's file, Cancel")
        << "short" << kEnglish << true
        << "The file holds 100 bytes and type code 4 (RX-830); a configuration file holds 8679 "
           "bytes of a known model. Load it anyway?"
        << "RX-830" << 4;
    // One byte too many is enough to ask, and after OK it does not disturb what is loaded.
    QTest::newRow("an RX-830's file and one byte more, OK")
        << "long" << kEnglish << false
        << "The file holds 8680 bytes and type code 4 (RX-830); a configuration file holds 8679 "
           "bytes of a known model. Load it anyway?"
        << "RX-830" << 4;
}

// No search is made here: unlike the model question, this one does not depend on a module being
// found.
void SaferFilesTest::notAConfigFileAsks() {
    QFETCH(QString, kind);
    QFETCH(int, lcid);
    QFETCH(bool, cancel);
    QFETCH(QString, question);
    QFETCH(QString, name);
    QFETCH(int, type);
    FileRig r(lcid);
    // Open is called by Ctrl+O below, and a shortcut needs the active window.
    QVERIFY(QTest::qWaitForWindowActive(&r.rig.window));
    ModuleRecord rx830 = r.rig.table.Current();
    SetModelType(rx830, kRx830);
    // The image is cut to the length of a configuration file, which gives the 8679 bytes that the
    // rows then shorten, lengthen or replace.
    QByteArray bytes = RecordToImage(rx830).left(kConfigFileBytes);
    if (kind == QLatin1String("text")) {
        bytes = "hello, this is not a configuration file\n";
    } else if (kind == QLatin1String("type 9")) {
        rx830.TypeCode = 9;
        // `bytes` was taken from the record before its type changed, so the image is made again.
        bytes = RecordToImage(rx830).left(kConfigFileBytes);
    } else if (kind == QLatin1String("short")) {
        bytes.truncate(100);
    } else {
        bytes.append('\n');
    }
    const QString path = r.rig.folder.filePath(QStringLiteral("chosen.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing flushes what QFile buffers; otherwise the window could read a shorter file than the
    // question describes.
    file.close();
    // The start-up record, which the file must not reach unasked.
    const QByteArray before = RecordToImage(r.rig.table.Current());
    QCOMPARE(r.rig.table.Current().TypeCode, 2);
    const QString titleBefore = r.rig.window.windowTitle();

    r.rig.answerer.SetFile(path);
    r.rig.answerer.SetCancel(cancel);
    r.rig.answerer.SetClickWithMouse(true);
    QTest::keyClick(&r.rig.window, Qt::Key_O, Qt::ControlModifier);
    // At least two, as the exact number is held to only after Cancel, below.
    QTRY_VERIFY(r.rig.answerer.seen.size() >= 2);
    QCOMPARE(r.rig.answerer.seen.at(1).Text, question);
    QCOMPARE(r.rig.answerer.seen.at(1).Title,
             QString(lcid == kEnglish ? "Module Setup" : "模块参数设置"));
    if (cancel) {
        // Compares the whole record as bytes, so a change in any field that the image holds would
        // show.
        QCOMPARE(RecordToImage(r.rig.table.Current()), before);
        QCOMPARE(r.rig.window.windowTitle(), titleBefore);
        QCOMPARE(RecentEntries(r.rig.window), QStringList());
        QCOMPARE(r.rig.answerer.seen.size(), 2);
    } else {
        QTRY_VERIFY(r.rig.window.windowTitle().startsWith(QStringLiteral("chosen.bin - ")));
        // Trimmed, because the field may carry padding around the name.
        QCOMPARE(TextFieldToString(r.rig.table.Current().ModelName).trimmed(), name);
        if (type >= 0)
            QCOMPARE(int(r.rig.table.Current().TypeCode), type);
    }
}

// `port` and `card` are what the record must hold after the open, not what the file holds: 1 and 5
// where the module in view is kept, 2 and 9 where the file's own are taken.
void SaferFilesTest::openKeepsTheModuleInView_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<bool>("search");
    QTest::addColumn<int>("fileType");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("recent");
    // The file was saved for card 9 on port 2, which the system lists first as ttyS0; the
    // module found is card 5 on port 1, ttyT1.
    QTest::newRow("same model found")
        << kEnglish << true << kRx820 << 1 << 5 << "Opened %1 for card 5 on ttyT1" << false;
    QTest::newRow("same model found, Chinese")
        << kSimplified << true << kRx820 << 1 << 5 << "已打开%1，用于卡号5（ttyT1）" << false;
    QTest::newRow("same model found, from Recent files")
        << kEnglish << true << kRx820 << 1 << 5 << "Opened %1 for card 5 on ttyT1" << true;
    QTest::newRow("no module found")
        << kEnglish << false << kRx820 << 2 << 9 << "Opened %1 for card 9 on ttyS0" << false;
    QTest::newRow("another model found")
        << kEnglish << true << kRx830 << 2 << 9 << "Opened %1 for card 9 on ttyS0" << false;
}

// Opening a file of the found module's model must not redirect commands: port, card and serial
// number stay the module's. In the other cases the file's values win. Built on a bare WindowRig,
// since two ports are needed.
void SaferFilesTest::openKeepsTheModuleInView() {
    QFETCH(int, lcid);
    QFETCH(bool, search);
    QFETCH(int, fileType);
    QFETCH(int, port);
    QFETCH(int, card);
    QFETCH(QString, status);
    QFETCH(bool, recent);
    WindowRig rig(lcid);
    rig.AddPort(2, QStringLiteral("ttyS0"));
    rig.AddPort(1, QStringLiteral("ttyT1")).AddModule(5, uint8_t(kRx820));
    rig.bus.SetInstant(true);
    rig.window.Load();
    rig.window.show();
    if (search) {
        QTest::mouseClick(rig.Find<QPushButton>("cmdSearch"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
        QCOMPARE(rig.table.ModuleCount, 1);
        rig.answerer.seen.clear();
    }
    const int serial = rig.table.Current().SerialNumber;
    ModuleRecord record = rig.table.Current();
    record.TypeCode = uint8_t(fileType);
    record.ComPort = 2;
    record.CardNumber = 9;
    record.SerialNumber = 4321;
    const QString path = rig.folder.filePath(QStringLiteral("saved.cfg"));
    // Save As puts the path on the list, but with the record in view; the write below replaces the
    // content with port 2, card 9 and serial 4321, so that reopening has something to override.
    if (recent) {
        // Saved As once, so that Recent files holds it; then another run's save over it.
        rig.answerer.SetFile(path);
        ClickMenuEntry(rig.window, "MnuFile", "MnuFile_SaveAs");
        QTRY_VERIFY(QFile::exists(path));
        // Removes the Save As dialog from the log, so the count at the end is 0 for a file opened
        // from the list.
        rig.answerer.seen.clear();
    }
    QVERIFY(WriteConfigFile(path, record).Written);
    if (recent) {
        ClickRecent(rig.window, 1);
        QTRY_COMPARE(rig.table.Current().TypeCode, fileType);
        // This is the wait that counts for the recent row: the type is already 3 and Save As
        // already put saved.cfg in the title, so both match before the file is opened. Only the
        // status message tells the two commands apart.
        QTRY_VERIFY(rig.window.statusBar()->currentMessage().startsWith(QStringLiteral("Opened")));
    } else {
        rig.answerer.SetFile(path);
        ClickMenuEntry(rig.window, "MnuFile", "MnuFile_Open");
    }
    QTRY_VERIFY(rig.window.windowTitle().startsWith(QStringLiteral("saved.cfg - ")));
    QCOMPARE(rig.table.Current().TypeCode, fileType);
    QCOMPARE(rig.table.Current().ComPort, int16_t(port));
    QCOMPARE(rig.table.Current().CardNumber, int16_t(card));
    // Port 1 is the found module's, so it marks the rows where the module in view is kept.
    const bool kept = port == 1;
    QCOMPARE(rig.table.Current().SerialNumber, kept ? serial : 4321);
    QCOMPARE(rig.window.statusBar()->currentMessage(), status.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(rig.Find<QComboBox>("cmbComPort")->currentText(),
             QString(port == 1 ? "ttyT1" : "ttyS0"));
    // The file's card 9 on port 2 has no module behind it, so there is nothing to send to.
    if (!kept)
        return;
    // Forgets the search's traffic, so the loop below judges the Send alone.
    rig.link.Written.clear();
    QTest::mouseClick(rig.Find<QPushButton>("cmdFrame1Send"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
    // Without this the loop would pass over an empty list and prove nothing.
    QVERIFY(!rig.link.Written.isEmpty());
    for (const auto& written : rig.link.Written) {
        QCOMPARE(written.first, int16_t(1));
        QCOMPARE(written.second.left(2), QByteArray("\xAA\xAA"));
        // The frame's fourth byte must be card 5; a 9 there would mean that the file's card had
        // replaced the module's.
        QCOMPARE(uint8_t(written.second.at(3)), uint8_t(5));
    }
    // The file dialog of Open alone: the module answered.
    QCOMPARE(rig.answerer.seen.size(), recent ? 0 : 1);
}

void SaferFilesTest::titleNamesTheFile_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("program");
    QTest::newRow("English") << kEnglish << "Tarvex";
    QTest::newRow("Chinese") << kSimplified << "模块参数设置";
}

// One window goes through Save, Save As and Open in turn, each replacing the file name before the
// program's. Without a file the title is the program's name alone.
void SaferFilesTest::titleNamesTheFile() {
    QFETCH(int, lcid);
    QFETCH(QString, program);
    FileRig r(lcid);
    QCOMPARE(ShownTitle(r.rig.window), program);
    // Save goes to the default file, so the answerer needs no path here.
    ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_Save");
    QCOMPARE(ShownTitle(r.rig.window), "TestConfig.cfg - " + program);
    r.rig.answerer.SetFile(r.rig.folder.filePath(QStringLiteral("second.cfg")));
    ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_SaveAs");
    QTRY_COMPARE(ShownTitle(r.rig.window), "second.cfg - " + program);
    // No search was made, so the open goes through without a model question.
    r.rig.answerer.SetFile(r.ModelFile(QStringLiteral("third.cfg"), kRx820));
    ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_Open");
    QTRY_COMPARE(ShownTitle(r.rig.window), "third.cfg - " + program);
    // A save at closing names nothing: the window is going.
    r.rig.window.close();
    QCOMPARE(ShownTitle(r.rig.window), "third.cfg - " + program);
}

void SaferFilesTest::saveAsNotesSuggestsAndFilters_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("filters");
    QTest::newRow("English") << kEnglish << "Configuration saved to %1."
                             << QStringList({"Configuration files (*.cfg)", "All files (*)"});
    QTest::newRow("Chinese") << kSimplified << "配置已保存到%1。"
                             << QStringList({"配置文件 (*.cfg)", "所有文件 (*)"});
}

// The suggested name joins card and model of the record in view: card 5 and an RX-830 give
// "card5-RX-830.cfg". The search is needed to bring both into the record.
void SaferFilesTest::saveAsNotesSuggestsAndFilters() {
    QFETCH(int, lcid);
    QFETCH(QString, note);
    QFETCH(QStringList, filters);
    FileRig r(lcid, kRx830);
    QVERIFY(r.Search());
    const QString path = r.rig.folder.filePath(QStringLiteral("kept.cfg"));
    r.rig.answerer.SetFile(path);
    ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_SaveAs");
    QTRY_VERIFY(QFile::exists(path));
    QCOMPARE(r.rig.window.statusBar()->currentMessage(), note.arg(QDir::toNativeSeparators(path)));
    // The file dialog is the only one: the note goes to the status bar and asks for no click.
    QCOMPARE(r.rig.answerer.seen.size(), 1);
    QCOMPARE(r.rig.answerer.seen.at(0).Suggested, QStringLiteral("card5-RX-830.cfg"));
    QCOMPARE(r.rig.answerer.seen.at(0).Filters, filters);
    // No file is chosen this time; the dialog is opened only to compare its filters with those of
    // Save As.
    r.rig.answerer.SetFile(QString());
    ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_Open");
    QTRY_COMPARE(r.rig.answerer.seen.size(), 2);
    QCOMPARE(r.rig.answerer.seen.at(1).Filters, filters);
}

// Two rigs in turn stand for two runs of the program. The settings are not cleared between them,
// so the second must start with the list the first left.
void SaferFilesTest::recentFiles() {
    // Outside both rigs, so the saved files are still there for the second.
    QTemporaryDir place;
    const auto file = [&place](const char* name) {
        return QDir(place.path()).filePath(QString::fromLatin1(name));
    };
    {
        FileRig r(kEnglish);
        // With nothing to list, the submenu is greyed.
        QVERIFY(!r.rig.Find<QMenu>("MnuFile_Recent")->isEnabled());
        QCOMPARE(r.rig.Find<QMenu>("MnuFile_Recent")->title(), QStringLiteral("&Recent files"));
        // Six files for a list of five: the newest comes first and a.cfg drops off the end.
        for (const char* name : {"a.cfg", "b.cfg", "c.cfg", "d.cfg", "e.cfg", "f.cfg"}) {
            r.rig.answerer.SetFile(file(name));
            ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_SaveAs");
            QTRY_VERIFY(QFile::exists(file(name)));
        }
        // Save of the default file is no recent file.
        ClickMenuEntry(r.rig.window, "MnuFile", "MnuFile_Save");
        QCOMPARE(RecentEntries(r.rig.window),
                 QStringList({"&1 f.cfg", "&2 e.cfg", "&3 d.cfg", "&4 c.cfg", "&5 b.cfg"}));
        // One chosen from the list opens and comes first.
        r.rig.table.Current().SerialNumber = 99;
        // Entry 3 is d.cfg; it moves to the top, f and e slide down one place, and c and b stay.
        ClickRecent(r.rig.window, 3);
        QTRY_VERIFY(r.rig.window.windowTitle().startsWith(QStringLiteral("d.cfg - ")));
        QVERIFY(r.rig.table.Current().SerialNumber != 99);
        QCOMPARE(RecentEntries(r.rig.window),
                 QStringList({"&1 d.cfg", "&2 f.cfg", "&3 e.cfg", "&4 c.cfg", "&5 b.cfg"}));
    }
    // The next run has the list; one that has gone is refused as a failed open and leaves it.
    QVERIFY(QFile::remove(file("e.cfg")));
    FileRig r(kEnglish);
    // The removed e.cfg is still listed: a missing file is noticed when it is chosen, not at the
    // start.
    QCOMPARE(RecentEntries(r.rig.window),
             QStringList({"&1 d.cfg", "&2 f.cfg", "&3 e.cfg", "&4 c.cfg", "&5 b.cfg"}));
    // The same mark used the other way round: it must survive, as a failed open leaves the record
    // alone.
    r.rig.table.Current().SerialNumber = 99;
    ClickRecent(r.rig.window, 3);
    QTRY_COMPARE(r.rig.answerer.Texts(), QStringList({"Open configure file fail!"}));
    QCOMPARE(r.rig.table.Current().SerialNumber, 99);
    // Only the missing entry goes. The rest close up and are renumbered, and the earlier a.cfg
    // does not return to fill the fifth place.
    QTRY_COMPARE(RecentEntries(r.rig.window),
                 QStringList({"&1 d.cfg", "&2 f.cfg", "&3 c.cfg", "&4 b.cfg"}));
    // The entry shows the bare file name, so the tooltip carries the full path that tells equal
    // names apart.
    QCOMPARE(r.rig.Find<QAction>("MnuFile_Recent_1")->toolTip(),
             QDir::toNativeSeparators(file("d.cfg")));
}

// Written out instead of QTEST_MAIN, because the environment has to be changed before the
// application object exists.
int main(int argc, char* argv[]) {
    // The settings go to a folder of the test's own, never the user's.
    QTemporaryDir config;
    // QSettings takes its folder from this variable on Unix, so it must be set before the first
    // settings object is made.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The settings objects made without arguments, as in `init`, find their file by these two
    // names, so they are set before the tests run.
    QApplication::setOrganizationName(QStringLiteral("TarvexTest"));
    QApplication::setApplicationName(QStringLiteral("SaferFiles"));
    SaferFilesTest test;
    // The result is the exit code: zero when all tests pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_safer_files.moc"
