// What a screen reader finds in the window and its dialogs, through Qt's accessibility
// interfaces as an assistive tool's bridge walks them: every input that is shown has a name, and
// no two inputs shown together share one, on every page and in every dialog, in English and in
// Chinese; the grids' cells are named by their row and column; and a few names written out.
#include <functional>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include "dialogs/AboutBox.h"
#include "dialogs/FrequencyDialog.h"
#include "dialogs/HelpWindow.h"
#include "protocol/Core.h"
#include "tests/support/FakeSerialLink.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/grid/GridControl.h"
#include "ui/grid/ValueInputBox.h"
#include "ui/window/MainWindow.h"
#include "ui/window/WindowBridge.h"

namespace {

// What takes the user's input, by the role it has for assistive tools.
bool IsInput(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

// What a screen reader says an input is. A combo box's name is the entry it shows (on Linux, by
// Qt's design, whatever it is told): what it is for is its label's, which it is related to.
QString HeardName(QAccessibleInterface* iface) {
    if (iface->role() != QAccessible::ComboBox)
        return iface->text(QAccessible::Name);
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
        if (label->role() == QAccessible::StaticText)
            return label->text(QAccessible::Name);
    }
    return {};
}

struct Input {
    QString Name;
    QString Place; // the way from the top down, for the messages
    QAccessibleInterface* Interface;
};

QString Step(QAccessibleInterface* iface) {
    const QObject* object = iface->object();
    const QString name = object ? object->objectName() : QString();
    return QStringLiteral("%1[%2 \"%3\"]")
        .arg(name, qAccessibleRoleString(iface->role()), iface->text(QAccessible::Name));
}

// The inputs shown under `iface`, in the order a screen reader meets them. A combo box's list
// and a table's cells belong to their input; the tabs of a tab strip (which is named after the
// tab chosen) are inputs of their own. A text box that is read-only and takes no focus is a
// caption dressed as a text box (the port list's).
void CollectInputs(QAccessibleInterface* iface, const QString& place, QList<Input>& inputs) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || child->state().invisible)
            continue;
        const QString where = place + QLatin1Char('/') + Step(child);
        const QAccessible::Role role = child->role();
        const QAccessible::State state = child->state();
        const bool caption =
            role == QAccessible::EditableText && state.readOnly && !state.focusable;
        if (IsInput(role) && !caption) {
            inputs.append({HeardName(child), where, child});
            // An editable combo box's text is where the keyboard is for assistive tools: it
            // needs a name too, but it is the box's.
            for (int k = 0; role == QAccessible::ComboBox && k < child->childCount(); ++k) {
                QAccessibleInterface* text = child->child(k);
                if (text && text->role() == QAccessible::EditableText && !text->state().invisible &&
                    text->text(QAccessible::Name).isEmpty())
                    inputs.append({QString(), where + QStringLiteral("/text"), text});
            }
            continue;
        }
        CollectInputs(child, where, inputs);
    }
}

// Every interface under `iface`, one a line, for a failure's message.
void Tree(QAccessibleInterface* iface, int depth, QStringList& lines) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child)
            continue;
        lines.append(QString(depth * 2, QLatin1Char(' ')) + Step(child) +
                     (child->state().invisible ? QStringLiteral(" (invisible)") : QString()));
        Tree(child, depth + 1, lines);
    }
}

QString TreeOf(QWidget& top) {
    QStringList lines;
    Tree(QAccessible::queryAccessibleInterface(&top), 0, lines);
    return lines.join(QLatin1Char('\n'));
}

QList<Input> InputsOf(QWidget& top) {
    QList<Input> inputs;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&top);
    if (iface)
        CollectInputs(iface, top.objectName(), inputs);
    return inputs;
}

// What is wrong with the inputs: those without a name, and names given to more than one.
QStringList Faults(const QList<Input>& inputs) {
    QStringList faults;
    QHash<QString, QString> first;
    for (const Input& input : inputs) {
        if (input.Name.trimmed().isEmpty()) {
            faults.append(QStringLiteral("no name: ") + input.Place);
            continue;
        }
        if (first.contains(input.Name))
            faults.append(QStringLiteral("\"%1\" twice: %2 and %3")
                              .arg(input.Name, first.value(input.Name), input.Place));
        else
            first.insert(input.Name, input.Place);
    }
    return faults;
}

// The shown value cells of every grid among the inputs: each has a name, its own in its grid,
// and its text as its value and as a text to read.
QStringList CellFaults(const QList<Input>& inputs) {
    QStringList faults;
    for (const Input& input : inputs) {
        const QObject* view = input.Interface->object();
        const auto* grid = view ? qobject_cast<const GridControl*>(view->parent()) : nullptr;
        if (input.Interface->role() != QAccessible::Table || !grid)
            continue;
        QSet<QString> names;
        for (int i = 0; i < input.Interface->childCount(); ++i) {
            QAccessibleInterface* cell = input.Interface->child(i);
            if (!cell || cell->role() != QAccessible::Cell || cell->state().invisible)
                continue;
            const int row = i / grid->Cols();
            const int col = i % grid->Cols();
            const QString name = cell->text(QAccessible::Name);
            const QString place =
                QStringLiteral("%1 cell %2,%3").arg(input.Place).arg(row).arg(col);
            if (name.isEmpty())
                faults.append(QStringLiteral("no name: ") + place);
            else if (names.contains(name))
                faults.append(QStringLiteral("\"%1\" twice in %2").arg(name, input.Place));
            names.insert(name);
            // The value, and the same as a text: Linux's bridge reads texts, not text values.
            QAccessibleTextInterface* text = cell->textInterface();
            const QString read = text ? text->text(0, text->characterCount()) : QString();
            if (cell->text(QAccessible::Value) != grid->CellText(row, col) ||
                read != grid->CellText(row, col))
                faults.append(QStringLiteral("value \"%1\", text \"%2\" of %3 is not the "
                                             "cell's \"%4\"")
                                  .arg(cell->text(QAccessible::Value), read, place,
                                       grid->CellText(row, col)));
        }
    }
    return faults;
}

// The demonstration's bus: card 1 an RX-820, card 2 an RX-930M, card 5 an RX-830, found by a
// search in a shown window with the frame log open.
struct SearchedWindow {
    WindowRig rig;
    explicit SearchedWindow(int lcid) : rig(lcid) {
        SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
        bus.AddModule(1, 3);
        bus.AddModule(2, 8);
        bus.AddModule(5, 4);
        rig.bus.SetInstant(true);
        rig.window.Load();
        rig.window.resize(1400, 950);
        rig.window.show();
        rig.Find<QDockWidget>("FrameLogDock")->show();
    }
    bool Search() {
        if (!QTest::qWaitForWindowExposed(&rig.window))
            return false;
        rig.Find<QPushButton>("cmdSearch")->click();
        return QTest::qWaitFor([this] { return !rig.engine.Busy(); }, 20000) &&
               rig.Find<QTabBar>("TabStripCom")->count() == 3;
    }
};

// The object that a screen reader knows by `name`: a tool bar button by its action's name, a
// grid by its item view, which takes the keyboard.
QObject* Target(MainWindow& window, const QString& name) {
    if (auto* action = window.findChild<QAction*>(name))
        return window.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->widgetForAction(action);
    if (auto* grid = window.findChild<GridControl*>(name))
        return grid->findChild<QTableView*>();
    return window.findChild<QWidget*>(name);
}

// Runs `look` on the next modal window once it is shown, then closes it as Cancel.
void LookAtNextModal(QObject* owner, std::function<void(QWidget&)> look) {
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        look(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    poll->start(10);
}

// A window with one port and no module, answered by nobody but the test.
struct BareWindow {
    FakeSerialLink link;
    QList<PortEntry> ports{{QStringLiteral("ttyT1"), 1, QStringLiteral("ttyT1")}};
    QTemporaryDir folder;
    Core core{link, [this] { return ports; }, ExchangeTiming::Fast()};
    MainWindow window{core};
    explicit BareWindow(int lcid) {
        window.SetLcidSource([lcid] { return lcid; });
        window.Config().SetDefaultPath(folder.filePath(QStringLiteral("TestConfig.cfg")));
        window.Load();
        window.show();
    }
};

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPageNamesItsInputs_data();
    void everyPageNamesItsInputs();
    void everyDialogNamesItsInputs_data();
    void everyDialogNamesItsInputs();
    void namesAsShown_data();
    void namesAsShown();
};

void AccessibleNamesTest::everyPageNamesItsInputs_data() {
    QTest::addColumn<int>("lcid");
    for (const auto& [language, lcid] : {std::pair{"English", kEnglish}, {"Chinese", kSimplified}})
        QTest::newRow(language) << lcid;
}

void AccessibleNamesTest::everyPageNamesItsInputs() {
    QFETCH(int, lcid);
    SearchedWindow shown(lcid);
    QVERIFY(shown.Search());
    auto* modules = shown.rig.Find<QTabBar>("TabStripCom");
    auto* pages = shown.rig.Find<QTabBar>("TabStrip1");
    auto* calibration = shown.rig.Find<QPushButton>("cmdShow");
    // Every module, for what differs between the models (the balance button, the calibration
    // grid's columns), on every page; the channel page with each of its grids.
    for (int module = 0; module < modules->count(); ++module) {
        modules->setCurrentIndex(module);
        for (const int page : {2, 0, 1, 0}) {
            pages->setCurrentIndex(page);
            if (page == 0 && calibration->isVisible())
                calibration->click();
            QApplication::processEvents();
            const QList<Input> inputs = InputsOf(shown.rig.window);
            const QString where =
                QStringLiteral("module %1, page %2, calibration %3: ")
                    .arg(module)
                    .arg(page)
                    .arg(shown.rig.Find<QWidget>("MSHGridCalibration")->isVisible());
            QVERIFY2(inputs.size() > 20, qPrintable(where + QString::number(inputs.size())));
            const QStringList faults = Faults(inputs) + CellFaults(inputs);
            QVERIFY2(faults.isEmpty(), qPrintable(where + faults.join(QStringLiteral("\n"))));
        }
    }
}

void AccessibleNamesTest::everyDialogNamesItsInputs_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("lcid");
    for (const char* dialog :
         {"frequency", "about", "help", "value input", "network port", "message box"}) {
        QTest::addRow("%s English", dialog) << QString::fromLatin1(dialog) << kEnglish;
        QTest::addRow("%s Chinese", dialog) << QString::fromLatin1(dialog) << kSimplified;
    }
}

void AccessibleNamesTest::everyDialogNamesItsInputs() {
    QFETCH(QString, dialog);
    QFETCH(int, lcid);
    const UiLanguage language = lcid == kEnglish ? UiLanguage::English : UiLanguage::Chinese;
    QList<Input> inputs;
    QString tree;
    bool looked = false;
    const auto look = [&](QWidget& shownDialog) {
        inputs = InputsOf(shownDialog);
        tree = TreeOf(shownDialog);
        looked = true;
    };
    if (dialog == QLatin1String("frequency")) {
        FrequencyDialog frequency(QStringLiteral("1000.00000"), 1, language);
        frequency.show();
        look(frequency);
    } else if (dialog == QLatin1String("about")) {
        AboutBox about(language, QIcon(), nullptr, QStringLiteral("/home/user/Tarvex.cfg"));
        about.show();
        look(about);
    } else if (dialog == QLatin1String("help")) {
        HelpWindow help(language);
        help.show();
        look(help);
        // The help is a text to read, no input, and it has its name all the same.
        QVERIFY2(inputs.isEmpty(), qPrintable(tree));
        QCOMPARE(QAccessible::queryAccessibleInterface(help.Browser)->text(QAccessible::Name),
                 language == UiLanguage::English ? QStringLiteral("Help contents")
                                                 : QStringLiteral("帮助内容"));
        return;
    } else if (dialog == QLatin1String("value input")) {
        QObject owner;
        LookAtNextModal(&owner, look);
        AskValue(nullptr, QStringLiteral("Input number: "), QStringLiteral("Input"),
                 QStringLiteral("5"), language);
    } else {
        BareWindow bare(lcid);
        QVERIFY(QTest::qWaitForWindowExposed(&bare.window));
        LookAtNextModal(&bare.window, look);
        if (dialog == QLatin1String("network port"))
            bare.window.findChild<QAction*>(QStringLiteral("MnuFile_AddNetworkPort"))->trigger();
        else
            bare.window.Bridge().ShowMessage(QStringLiteral("Close without sending?"),
                                             QStringLiteral("Tarvex"), MessageButtons::OkCancel);
    }
    QVERIFY(looked);
    QVERIFY2(!inputs.isEmpty(), qPrintable(tree));
    const QStringList faults = Faults(inputs);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

void AccessibleNamesTest::namesAsShown_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("cell"); // the grid's cell number; -1: the object itself
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description"); // "*": whatever the window says
    // The boxes of the information page by the captions beside them.
    QTest::newRow("serial number en") << kEnglish << "txtModuleNumber" << -1 << "serial num."
                                      << "*";
    QTest::newRow("serial number zh") << kSimplified << "txtModuleNumber" << -1 << "产品序号"
                                      << "*";
    QTest::newRow("type en") << kEnglish << "cmbModuleType" << -1 << "Type"
                             << "*";
    QTest::newRow("type zh") << kSimplified << "cmbModuleType" << -1 << "产品类型"
                             << "*";
    QTest::newRow("card number en") << kEnglish << "cmbModuleIndex" << -1 << "Module Index"
                                    << "*";
    QTest::newRow("card number zh") << kSimplified << "cmbModuleIndex" << -1 << "模块卡号"
                                    << "*";
    QTest::newRow("card change en") << kEnglish << "cmdFrame3Send" << -1 << "Change Module Index"
                                    << "*";
    QTest::newRow("card change zh") << kSimplified << "cmdFrame3Send" << -1 << "修改模块卡号"
                                    << "*";
    QTest::newRow("port en") << kEnglish << "cmbComPort" << -1 << "COM Port"
                             << "*";
    QTest::newRow("port zh") << kSimplified << "cmbComPort" << -1 << "串口地址"
                             << "*";
    QTest::newRow("frame log card en") << kEnglish << "FrameLogCardFilter" << -1 << "Card"
                                       << "*";
    QTest::newRow("frame log card zh") << kSimplified << "FrameLogCardFilter" << -1 << "卡号(C)"
                                       << "*";
    // The tool bar's pictures.
    QTest::newRow("tool open en") << kEnglish << "Toolbar1_Button_1" << -1 << "Open"
                                  << "Open a configuration file";
    QTest::newRow("tool open zh") << kSimplified << "Toolbar1_Button_1" << -1 << "打开"
                                  << "打开配置文件";
    QTest::newRow("tool read en") << kEnglish << "Toolbar1_Button_4" << -1 << "Read All"
                                  << "Read the module's settings";
    QTest::newRow("tool read zh") << kSimplified << "Toolbar1_Button_4" << -1 << "全部读取"
                                  << "读取配置数据";
    // The grids and their cells: row 1 is CH1, column 5 the gain.
    QTest::newRow("channel grid en")
        << kEnglish << "MSHGridOperate" << -1 << "Channel grid"
        << "One row per channel, one column per setting; Enter edits the current cell.";
    QTest::newRow("channel grid zh") << kSimplified << "MSHGridOperate" << -1 << "通道参数表"
                                     << "每个通道一行，每项设置一列；按回车键编辑当前单元格。";
    QTest::newRow("gain cell en") << kEnglish << "MSHGridOperate" << 17 + 5 << "CH1, Gain"
                                  << "";
    QTest::newRow("gain cell zh") << kSimplified << "MSHGridOperate" << 17 + 5 << "CH1，放大倍数"
                                  << "";
    QTest::newRow("gain header en") << kEnglish << "MSHGridOperate" << 5 << "Gain"
                                    << "";
    QTest::newRow("channel label zh") << kSimplified << "MSHGridOperate" << 17 * 3 << "CH3"
                                      << "";
    QTest::newRow("frames en") << kEnglish << "Frame4" << -1 << "Channel frames"
                               << "The frames last sent and returned, as hexadecimal bytes; "
                                  "the tabs choose the channel group.";
    QTest::newRow("frames zh") << kSimplified << "Frame5" << -1 << "非操作参数帧"
                               << "最近发送和返回的帧（十六进制字节）；标签页选择通道组。";
}

void AccessibleNamesTest::namesAsShown() {
    QFETCH(int, lcid);
    QFETCH(QString, object);
    QFETCH(int, cell);
    QFETCH(QString, name);
    QFETCH(QString, description);
    SearchedWindow shown(lcid);
    QVERIFY(shown.Search());
    // The channel page, so that the grid cells are on the screen.
    shown.rig.Find<QTabBar>("TabStrip1")->setCurrentIndex(0);
    QObject* target = Target(shown.rig.window, object);
    QVERIFY2(target, qPrintable(object));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(target);
    QVERIFY(iface);
    if (cell >= 0) {
        QCOMPARE(shown.rig.window.findChild<GridControl*>(object)->Cols(), 17);
        iface = iface->child(cell);
        QVERIFY(iface);
    }
    QCOMPARE(HeardName(iface), name);
    if (description != QLatin1String("*"))
        QCOMPARE(iface->text(QAccessible::Description), description);
}

QTEST_MAIN(AccessibleNamesTest)
#include "tst_ui_accessible_names.moc"
