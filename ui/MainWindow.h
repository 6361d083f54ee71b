#pragma once

#include <functional>
#include <memory>

#include <QHash>
#include <QMainWindow>

#include "protocol/WindowInterface.h"

class ChannelPage;
class ConfigFileCommands;
class ExchangeEngine;
class InfoPanel;
class MainMenus;
class ModuleCommands;
class ModuleTable;
class NoOperatePage;
class OperationArea;
class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabBar;
class HelpWindow;

// frmMain: the one main window. It shows the current record in its pages, offers the commands
// and implements the window side of the protocol layer; the commands themselves live in
// ModuleCommands and the exchange engine.
class MainWindow : public QMainWindow, public WindowInterface {
    Q_OBJECT
public:
    explicit MainWindow(ModuleTable& table, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The engine and the commands need the window to exist first; they are handed over here,
    // before Load.
    void Connect(ExchangeEngine& engine, ModuleCommands& commands);
    // Where the system locale identifier comes from; the system's by default.
    void SetLcidSource(std::function<int()> source) { lcidSource_ = std::move(source); }
    ConfigFileCommands& Config() { return *config_; }

    // The start-up sequence of the window's load.
    void Load();

    void DecideLanguage();
    void ApplyEnglishTexts();

    // WindowInterface
    void SetEnabled(ControlId control, bool enabled) override;
    void SetVisible(ControlId control, bool visible) override;
    bool IsLabelVisible(LabelId label) const override;
    void SetLabelText(LabelId label, const QString& text) override;
    MessageAnswer ShowMessage(const QString& text, const QString& title,
                              MessageButtons buttons) override;
    void ShowStatus(const QString& text) override;
    void ShowPortList(const QStringList& names, const QList<int>& numbers) override;
    void ClearModuleTabs() override;
    void AddModuleTab(const QString& caption) override;
    void SelectModuleTab(int index) override;
    void ModuleTabSelected() override;
    void SetChannelGroupTabs(int groups) override;
    void SelectOperateTab(int index) override;
    void SelectNoOperateTab(int index) override;
    void SetProgressMaximum(int maximum) override;
    void SetProgressValue(int value) override;
    void FillInfoPanel() override;
    void ShowChnGrid() override;
    void ShowNoOperateGrid() override;
    void ShowCalibrationGrid() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWidgets();
    void MapControls();
    void ConnectHandlers();
    void ShowPage(int index);
    void ToolbarButtonClicked(int index);
    void ModuleTabClicked(int index);
    void PortSelected(int index);
    void NotAvailableYet();
    void ShowHelp();
    void ShowAbout();
    void UpdateBalanceButton();
    bool Busy() const;

    ModuleTable& table_;
    ExchangeEngine* engine_ = nullptr;
    ModuleCommands* commands_ = nullptr;
    std::function<int()> lcidSource_;
    std::unique_ptr<ConfigFileCommands> config_;

    MainMenus* menus_ = nullptr;
    QTabBar* TabStripCom_ = nullptr;
    QPushButton* cmdSearch_ = nullptr;
    QProgressBar* ProgressBarModule_ = nullptr;
    OperationArea* Frame6_ = nullptr;
    QTabBar* TabStrip1_ = nullptr;
    ChannelPage* Frame1_ = nullptr;
    NoOperatePage* Frame2_ = nullptr;
    InfoPanel* Frame3_ = nullptr;
    HelpWindow* help_ = nullptr;

    QHash<int, QWidget*> controls_;
    QHash<int, QAction*> actions_;
    QHash<int, QLabel*> labels_;

    bool changingModuleTabs_ = false;
    bool closeRequested_ = false;
    bool closing_ = false;
    int closeRetries_ = 0;
};
