#pragma once

#include <functional>
#include <memory>

#include <QMainWindow>

#include "ui/pages/FrameLabels.h"
#include "ui/window/WindowBridge.h"
#include "ui/window/WindowParts.h"

class ChannelPage;
class CommandProgress;
class ConfigFileCommands;
class Core;
class ExchangeEngine;
class NetworkPortMenu;
class RecentFiles;
class ScreenRoom;
class FrameLogDock;
class HelpWindow;
class InfoPanel;
class LineRateSetting;
class MainMenus;
class ModuleCommands;
class ModuleTabStrip;
class ModuleTable;
class NoOperatePage;
class OperationArea;
class PortWatch;
class QComboBox;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTranslator;
class UnsentEdits;
class UnsentMarks;

// frmMain: the one main window. It lays out the pages and wires the user's commands to the
// core's; the core is made first and handed over here. The window follows the core's signals
// and is asked and told the rest through its WindowBridge.
class MainWindow : public QMainWindow, public WindowParts {
    Q_OBJECT
public:
    explicit MainWindow(Core& core, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Where the system locale identifier comes from; the system's by default.
    void SetLcidSource(std::function<int()> source) { lcidSource_ = std::move(source); }
    ConfigFileCommands& Config() { return *config_; }
    WindowBridge& Bridge() { return bridge_; }
    FrameLabels& Labels() { return labels_; }

    // The start-up sequence of the window's load.
    void Load();

    void DecideLanguage();
    void ApplyEnglishTexts();

    // The selection handling of the module tab strip: the selected tab's slot becomes current
    // and the panels show it.
    void ModuleTabSelected() override;
    void ShowSelectedModule() override;
    // The port list's selection stores its port in the current record.
    void PortSelected(int index) override;

    // The pages, for the bridge.
    QMainWindow& Widget() override { return *this; }
    InfoPanel& Info() override { return *infoPage_; }
    ChannelPage& Channels() override { return *channelPage_; }
    NoOperatePage& NoOperate() override { return *noOperatePage_; }
    ModuleTabStrip& ModuleTabs() override { return *moduleTabs_; }
    QComboBox* PortBox() override;
    QProgressBar* Progress() override { return searchProgress_; }
    FrameLogDock& FrameLog() { return *frameLog_; }
    // Lists the ports again while the window is open.
    PortWatch& PortWatcher() { return *portWatch_; }
    // The edits not yet sent and their undo steps.
    UnsentEdits& Unsent() { return *edits_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildWidgets();
    void ConnectHandlers();
    void ShowPage(int index);
    // The next (+1) or previous (-1) page tab, round the ends.
    void StepPage(int step);
    void ModuleTabClicked(int index);
    void ShowHelp();
    void ShowAbout();
    void UpdateBalanceButton();
    // The size, place and docks that the last run left, where settings are remembered.
    void RestoreLook();
    // The size that the contents ask for, at least as wide as the window's design.
    QSize WantedSize() const;
    int SearchProgressWidth() const;
    // The title names the file last opened or saved.
    void FileUsed(const QString& path, bool chosen);
    // The title, with the mark that edits are not sent where the platform shows it.
    void ShowTitle(const QString& title);
    // The user's edits become undo steps; what is unsent is marked.
    void ConnectEdits();
    // Whether the window may close: asked when any module has edits not sent.
    bool CloseConfirmed();

    // The slot that the commands act on: the module whose tab is selected.
    int Current() const;

    Core& core_;
    ModuleTable& table_;
    ExchangeEngine& engine_;
    ModuleCommands& commands_;
    std::function<int()> lcidSource_;
    FrameLabels labels_;
    WindowBridge bridge_;
    std::unique_ptr<ConfigFileCommands> config_;
    std::unique_ptr<QTranslator> qtTexts_;
    std::unique_ptr<QTranslator> ownTexts_;

    MainMenus* menus_ = nullptr;
    LineRateSetting* lineRate_ = nullptr;
    ModuleTabStrip* moduleTabs_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QProgressBar* searchProgress_ = nullptr;
    OperationArea* operationArea_ = nullptr;
    QTabBar* pageTabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    ChannelPage* channelPage_ = nullptr;
    NoOperatePage* noOperatePage_ = nullptr;
    InfoPanel* infoPage_ = nullptr;
    HelpWindow* help_ = nullptr;
    FrameLogDock* frameLog_ = nullptr;
    CommandProgress* progress_ = nullptr;
    RecentFiles* recent_ = nullptr;
    NetworkPortMenu* networkPorts_ = nullptr;
    PortWatch* portWatch_ = nullptr;
    ScreenRoom* room_ = nullptr;
    UnsentEdits* edits_ = nullptr;
    UnsentMarks* marks_ = nullptr;

    bool closing_ = false;
};
