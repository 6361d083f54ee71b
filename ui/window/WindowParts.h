#pragma once

class ChannelPage;
class InfoPanel;
class ModuleTabStrip;
class NoOperatePage;
class QComboBox;
class QMainWindow;
class QProgressBar;

// The parts of the main window that its bridge to the core works on. The main window provides
// them, so that the bridge needs nothing else of it.
class WindowParts {
public:
    virtual ~WindowParts() = default;

    virtual QMainWindow& Widget() = 0;
    virtual InfoPanel& Info() = 0;
    virtual ChannelPage& Channels() = 0;
    virtual NoOperatePage& NoOperate() = 0;
    virtual ModuleTabStrip& ModuleTabs() = 0;
    virtual QComboBox* PortBox() = 0;
    virtual QProgressBar* Progress() = 0;
    // The selection handling of the module tab strip and of the port list.
    virtual void ModuleTabSelected() = 0;
    // The selected tab's module becomes current and every view shows it, however many modules
    // there are (the end of a search).
    virtual void ShowSelectedModule() = 0;
    virtual void PortSelected(int index) = 0;
};
