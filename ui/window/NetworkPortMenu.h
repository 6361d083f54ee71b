#pragma once

#include <functional>

#include "model/UiLanguage.h"
#include <QObject>
#include <QStringList>

class ModuleCommands;
class PortRegistry;
class QAction;
class QMenu;
class QWidget;
class WindowBridge;

// File > Add network port... and File > Remove network port: the addresses of serial device
// servers that the port list offers after the devices of TARVEX_PORTS, remembered in the
// window's settings from one run to the next.
class NetworkPortMenu : public QObject {
    Q_OBJECT
public:
    // The entries go into `file` before `before`; `choose` selects a port of the list by its
    // number.
    NetworkPortMenu(QMenu& file, QAction* before, PortRegistry& ports, ModuleCommands& commands,
                    WindowBridge& bridge, QWidget& window, std::function<void(int)> choose);

    // The remembered addresses join the port list; before the window lists its ports.
    void LoadSaved();
    void ApplyTexts(UiLanguage language);

private:
    void Add();
    void Remove(const QString& address);
    void RebuildRemoveMenu();

    QAction* addEntry_;
    QMenu* removeMenu_; // one entry per remembered address
    PortRegistry& ports_;
    ModuleCommands& commands_;
    WindowBridge& bridge_;
    QWidget& window_;
    std::function<void(int)> choose_;
    QStringList saved_;
    UiLanguage language_ = UiLanguage::English;
};
