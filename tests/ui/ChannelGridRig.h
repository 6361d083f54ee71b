#pragma once

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "model/ModuleTable.h"
#include "protocol/ChannelFrame.h"
#include "protocol/Core.h"
#include "protocol/ExchangeEngine.h"
#include "tests/support/FakeSerialLink.h"
#include "ui/channel/ChannelGrid.h"
#include "ui/channel/ChannelGridLayout.h"
#include "ui/channel/ChannelTextBox.h"
#include "ui/grid/GridControl.h"
#include "ui/pages/ChannelPage.h"
#include "ui/window/ConfigFileCommands.h"
#include "ui/window/MainWindow.h"

// Answers the modal windows that the channel grid opens, one scripted step per window; message
// boxes are recorded and accepted without a step.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    ModalScript() {
        connect(&timer_, &QTimer::timeout, this, &ModalScript::Look);
        timer_.start(10);
    }

    void Then(Step step) { steps_.append(std::move(step)); }
    bool Done() const { return steps_.isEmpty(); }

    QStringList messages;
    QStringList details; // each message box's detailed text
    QStringList seen;    // object names of the scripted windows

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || busy_)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            details << box->detailedText();
            box->accept();
            return;
        }
        if (steps_.isEmpty())
            return;
        busy_ = true;
        seen << modal->objectName();
        steps_.takeFirst()(modal);
        busy_ = false;
    }

    QTimer timer_;
    QList<Step> steps_;
    bool busy_ = false;
};

// Drives the channel page of a window the way a user does, and checks that record, cells and
// preview agree.
struct ChannelPageDriver {
    MainWindow& window;
    ModuleTable& table;

    ChannelPage& Page() { return window.Channels(); }
    GridControl& Grid() { return Page().Grid(); }
    ModuleRecord& Record() { return table.Current(); }
    ChannelRecord& Channel(int row) { return table.Current().Channels[size_t(row - 1)]; }
    QLabel& Caption() { return *Page().findChild<QLabel*>(QStringLiteral("lblCaption")); }
    QComboBox& List() { return *Page().findChild<QComboBox*>(QStringLiteral("cmbGain")); }
    QLineEdit& Box() { return *Page().findChild<QLineEdit*>(QStringLiteral("txtOperate")); }
    QRadioButton& Option(int i) {
        return *Page().findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(i));
    }
    // The page's one channel grid controller.
    ChannelGrid& Controller() { return *Page().findChild<ChannelGrid*>(); }
    void Rebuild() { Page().ShowChnGrid(); }

    // The channel page in front, enabled as a search leaves it, in an active window.
    bool ShowPage() {
        window.findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setCurrentIndex(0);
        Page().setEnabled(true);
        window.resize(1400, 900);
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }

    QTableView& View() { return *Grid().findChild<QTableView*>(); }
    QPoint CentreOf(int row, int col) {
        View().scrollTo(View().model()->index(row - 1, col - 1));
        return View().visualRect(View().model()->index(row - 1, col - 1)).center();
    }
    void Click(int row, int col) {
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, CentreOf(row, col));
    }
    // As Qt delivers it: press, release, press, double-click, release.
    void DoubleClick(int row, int col) {
        const QPoint at = CentreOf(row, col);
        QWidget* surface = View().viewport();
        QTest::mouseClick(surface, Qt::LeftButton, {}, at);
        QTest::mousePress(surface, Qt::LeftButton, {}, at);
        QTest::mouseDClick(surface, Qt::LeftButton, {}, at);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, at);
    }
    // The sample-and-hold and adjustment columns are never shown, so no pointer reaches them:
    // their cell is made current by the program and the grid tells of a double-click on it.
    void DoubleClickHidden(int row, int col) {
        Grid().SetRow(row);
        Grid().SetCol(col);
        emit Grid().Click();
        emit Grid().DoubleClick();
    }
    // A drag down one column: the pressed cell becomes current, the released one the row end.
    void Drag(int fromRow, int toRow, int col) {
        QWidget* surface = View().viewport();
        QTest::mousePress(surface, Qt::LeftButton, {}, CentreOf(fromRow, col));
        QTest::mouseMove(surface, CentreOf(toRow, col));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, CentreOf(toRow, col));
    }

    QString Preview(int group) {
        const QString name = QStringLiteral("lblModuleOperateString_%1").arg(group);
        return window.findChild<QLabel*>(name)->text();
    }

    // Record, cells and preview say the same: every value cell of every channel row shows what a
    // build would show for the record, and the preview is the record's write frame.
    bool Agrees(QString* why = nullptr) {
        const ModuleRecord& record = Record();
        for (int r = 1; r < Grid().Rows(); ++r) {
            for (int c = 1; c < 17; ++c) {
                if (c == 3)
                    continue;
                const QString expected = ChannelCellText(record, r - 1, c, table.Language);
                if (Grid().CellText(r, c) != expected) {
                    if (why)
                        *why = QStringLiteral("cell %1,%2 shows %3, the record %4")
                                   .arg(r)
                                   .arg(c)
                                   .arg(Grid().CellText(r, c), expected);
                    return false;
                }
            }
        }
        for (int g = 0; g < 2; ++g) {
            const ChannelRequest frame = ChannelWriteRequest(record, g);
            if (frame.Ok() && Preview(g) != FrameText(frame.Frame)) {
                if (why)
                    *why = QStringLiteral("preview %1").arg(g);
                return false;
            }
        }
        return true;
    }
};

// The program over a link that no module answers; made before the driver that works it.
struct ChannelGridProgram {
    FakeSerialLink link;
    QList<PortEntry> ports{{QStringLiteral("ttyT1"), 1, QStringLiteral("ttyT1")}};
    ModalScript script;
    QTemporaryDir folder;
    Core core{link, [this] { return ports; }, ExchangeTiming::Fast()};
    ExchangeEngine& engine = core.Engine();
    ModuleCommands& commands = core.Commands();
    MainWindow ownWindow{core};
};

// The whole window over a link that no module answers, with the channel page shown, and its
// record set up by the test.
struct ChannelGridRig : ChannelGridProgram, ChannelPageDriver {
    explicit ChannelGridRig(int lcid) : ChannelPageDriver{ownWindow, core.Table()} {
        window.SetLcidSource([lcid] { return lcid; });
        window.Config().SetDefaultPath(folder.filePath(QStringLiteral("TestConfig.cfg")));
        window.Load();
    }

    bool Ready() { return ShowPage(); }
};

// The hex digits of a frame text.
inline QString HexOf(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

#define VERIFY_AGREES(rig)                                                                         \
    do {                                                                                           \
        QString why;                                                                               \
        QVERIFY2((rig).Agrees(&why), qPrintable(why));                                             \
    } while (false)
