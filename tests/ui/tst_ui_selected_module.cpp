// The views show the module that is selected: after a search, whatever the number of modules
// found and however their reads ended; after a module tab change, down to its group tabs, its
// buttons and its frame texts; after a file is opened, down to its module tab's caption.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "model/ConfigFile.h"
#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "sim/BusFault.h"
#include "tests/ui/WindowRig.h"
#include "tests/ui/WindowTestSupport.h"

namespace {

QString ShownText(WindowRig& rig, const char* name) {
    return rig.Find<QLabel>(QLatin1String(name))->text();
}

void Search(WindowRig& rig) {
    rig.Find<QPushButton>("cmdSearch")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.engine.Busy(), 20000);
}

} // namespace

class SelectedModuleTest : public QObject {
    Q_OBJECT
private slots:
    // The only module found goes silent when it is read: the page still shows that module,
    // not the record the window started with.
    void searchShowsTheModuleWhoseReadFailed() {
        WindowRig rig(kEnglish);
        SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
        bus.AddModule(3, 0); // RX-710
        BusFault silent;
        silent.FirstRequest = 18; // the read-all after the 17 probes
        bus.AddFault(silent);
        rig.bus.SetInstant(true);
        rig.window.Load();
        Search(rig);
        QCOMPARE(rig.answerer.Texts().first(), QStringLiteral("No respond."));
        QCOMPARE(rig.table.ModuleCount, 1);
        QCOMPARE(rig.Find<QComboBox>("cmbModuleType")->currentText(), QStringLiteral("RX-710"));
        QCOMPARE(rig.Find<QComboBox>("cmbModuleIndex")->currentText(), QStringLiteral("3"));
        QCOMPARE(TabCaptions(rig.Find<QTabBar>("TabStripOperate")), QStringList{"Channels 1-4"});
    }

    // Group tabs, second-group buttons and answer texts belong to the module chosen.
    void moduleTabBringsItsOwnFrameTexts() {
        WindowRig rig(kEnglish);
        SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
        bus.AddModule(1, 0); // RX-710, 4 channels
        bus.AddModule(2, 4); // RX-830, 16 channels
        rig.bus.SetInstant(true);
        rig.window.Load();
        rig.window.show();
        Search(rig);
        auto* tabs = rig.Find<QTabBar>("TabStripCom");
        QCOMPARE(tabs->currentIndex(), 1);
        const QString rx830Answer = ShownText(rig, "lblModuleOperateReturnString_0");
        QVERIFY(rx830Answer.startsWith(QStringLiteral("AA  AA  33  02  41  01  ")));

        tabs->setCurrentIndex(0);
        QCOMPARE(rig.table.CurrentModule, 0);
        QCOMPARE(TabCaptions(rig.Find<QTabBar>("TabStripOperate")), QStringList{"Channels 1-4"});
        QCOMPARE(TabCaptions(rig.Find<QTabBar>("TabStripNoOperate")), QStringList{"Channels 1-4"});
        for (const char* name :
             {"cmdSend_1", "cmdReceive_1", "cmdNoOperateSend_1", "cmdNoOperateReceive_1"})
            QVERIFY2(rig.Find<QWidget>(QLatin1String(name))->isHidden(), name);
        QVERIFY(ShownText(rig, "lblModuleOperateReturnString_0")
                    .startsWith(QStringLiteral("AA  AA  33  01  41  01  ")));
        // The preview is the RX-710's: its card number, and its one group only, in sight; the
        // RX-830's last request of group 13-16 is gone.
        QVERIFY(ShownText(rig, "lblModuleOperateString_0")
                    .startsWith(QStringLiteral("AA  AA  33  01  12  01  ")));
        QVERIFY(!rig.Find<QLabel>("lblModuleOperateString_0")->isHidden());
        QVERIFY(rig.Find<QLabel>("lblModuleOperateString_3")->isHidden());
        QCOMPARE(ShownText(rig, "lblModuleOperateString_3"), QString());

        tabs->setCurrentIndex(1);
        QCOMPARE(TabCaptions(rig.Find<QTabBar>("TabStripOperate")).size(), 4);
        QVERIFY(!rig.Find<QWidget>("cmdSend_1")->isHidden());
        QCOMPARE(ShownText(rig, "lblModuleOperateReturnString_0"), rx830Answer);
    }

    // A file of another model names the module tab by the model it holds.
    void openedFileNamesTheModuleTab() {
        WindowRig rig(kEnglish);
        SimBus& bus = rig.AddPort(1, QStringLiteral("ttyT1"));
        bus.AddModule(1, 3); // RX-820
        bus.AddModule(2, 7); // RX-720M
        rig.bus.SetInstant(true);
        rig.window.Load();
        Search(rig);
        ModuleTable other;
        other.InitialiseModules();
        SetModelType(other.Current(), 4); // RX-830
        const QString path = rig.folder.filePath(QStringLiteral("rx830.cfg"));
        QVERIFY(WriteConfigFile(path, other.Current()).Written);
        rig.window.Config().OpenConfigFile(path);
        const QStringList captions = TabCaptions(rig.Find<QTabBar>("TabStripCom"));
        QCOMPARE(captions.size(), 2);
        QVERIFY(captions[0].startsWith(QStringLiteral("1 RX-820")));
        QVERIFY2(captions[1].startsWith(QStringLiteral("2 RX-830")), qPrintable(captions[1]));
    }
};

QTEST_MAIN(SelectedModuleTest)
#include "tst_ui_selected_module.moc"
