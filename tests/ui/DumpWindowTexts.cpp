// Every text the window shows, written out widget by widget: captions, tool tips, tab captions,
// list entries, menu entries and the cells of every table, on each page after a search of three
// modules, so that a change to how texts are made can be checked not to change what a reader
// sees. TARVEX_DUMP_TEXTS=FILE writes the Chinese window's list (TARVEX_DUMP_LANGUAGE=en the
// English one's); the frame log's rows depend on the bus's timing, the rest does not.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QtTest>

#include "tests/ui/WindowRig.h"

namespace {

constexpr int kChineseLcid = 2052;
constexpr int kEnglishLcid = 1033;

QString Path(const QObject* object) {
    QStringList names;
    for (const QObject* o = object; o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return names.join(QLatin1Char('/'));
}

void Add(QStringList& lines, const QObject* object, const char* what, const QString& text) {
    if (!text.isEmpty())
        lines.append(Path(object) + QLatin1Char(' ') + QLatin1String(what) + QLatin1String(": ") +
                     text);
}

// The frame log's times change from run to run; nothing else of a row does.
QString WithoutTimes(QString text) {
    static const QRegularExpression time(QStringLiteral(
        "\\d{4}-\\d\\d-\\d\\dT[0-9:.]+(Z|[+-]\\d\\d:?\\d\\d)?|\\d\\d:\\d\\d:\\d\\d(\\.\\d+)?"));
    return text.replace(time, QStringLiteral("TIME"));
}

void AddView(QStringList& lines, const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c)
        Add(lines, view, "header", model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            Add(lines, view, "cell", WithoutTimes(index.data().toString()));
            Add(lines, view, "cell tip", WithoutTimes(index.data(Qt::ToolTipRole).toString()));
        }
}

QStringList Texts(QWidget* window) {
    QStringList lines;
    Add(lines, window, "title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (qobject_cast<QMenu*>(w) || w->inherits("QComboBoxListView") ||
            w->inherits("QHeaderView"))
            continue; // the actions and the combo boxes' entries hold their texts
        Add(lines, w, "tip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            Add(lines, w, "text", label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            Add(lines, w, "text", button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            Add(lines, w, "title", box->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            Add(lines, w, "text", edit->text());
            Add(lines, w, "placeholder", edit->placeholderText());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                Add(lines, w, "entry", combo->itemText(i));
            Add(lines, w, "current", combo->currentText());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Add(lines, w, "tab", tabs->tabText(i));
                Add(lines, w, "tab tip", tabs->tabToolTip(i));
            }
        } else if (auto* dock = qobject_cast<QDockWidget*>(w))
            Add(lines, w, "title", dock->windowTitle());
        else if (auto* view = qobject_cast<QAbstractItemView*>(w))
            AddView(lines, view);
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        Add(lines, action, "action", action->text());
        Add(lines, action, "action tip",
            action->toolTip() == QString(action->text()).remove(QLatin1Char('&'))
                ? QString()
                : action->toolTip());
    }
    return lines;
}

// The window after start-up, then after a search of three modules on each page and each group.
QStringList WindowTexts(int lcid) {
    WindowRig rig(lcid);
    SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
    bus.AddModule(1, 3); // RX-820
    bus.AddModule(2, 7); // RX-720M
    bus.AddModule(5, 4); // RX-830, 16 channels
    rig.window.Load();
    rig.window.show();
    QStringList lines{QStringLiteral("== start-up")};
    lines += Texts(&rig.window);
    rig.Find<QPushButton>("cmdSearch")->click();
    if (!QTest::qWaitFor([&] { return !rig.engine.Busy(); }, 30000))
        lines.append(QStringLiteral("== search did not end"));
    if (auto* log = rig.window.findChild<QDockWidget*>())
        log->show();
    QTabBar* modules = rig.Find<QTabBar>("TabStripCom");
    QTabBar* pages = rig.Find<QTabBar>("TabStrip1");
    for (int m = 0; modules && m < modules->count(); ++m) {
        modules->setCurrentIndex(m);
        for (int p = 0; pages && p < pages->count(); ++p) {
            pages->setCurrentIndex(p);
            QCoreApplication::processEvents();
            lines.append(QStringLiteral("== module %1 page %2").arg(m).arg(p));
            lines += Texts(&rig.window);
        }
    }
    return lines;
}

} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT
private slots:
    void dumpTexts() {
        const QByteArray dump = qgetenv("TARVEX_DUMP_TEXTS");
        if (dump.isEmpty())
            QSKIP("TARVEX_DUMP_TEXTS names no file");
        const bool english = qgetenv("TARVEX_DUMP_LANGUAGE") == "en";
        QFile out(QString::fromLocal8Bit(dump));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(WindowTexts(english ? kEnglishLcid : kChineseLcid).join('\n').toUtf8() + '\n');
    }
};

QTEST_MAIN(WindowTextsTest)
#include "DumpWindowTexts.moc"
