#pragma once

#include <QString>

class ExchangeEngine;
class ModuleCommands;
class ModuleTable;
class QWidget;
class WindowInterface;

// Save, Save As and Open of the File menu: the current record to and from a configuration file.
class ConfigFileCommands {
public:
    ConfigFileCommands(ModuleTable& table, WindowInterface& window, ExchangeEngine& engine,
                       ModuleCommands& commands, QWidget* dialogParent);

    // Where Save and the save at closing write; the program's folder unless a test moves it.
    void SetDefaultPath(const QString& path) { defaultPath_ = path; }
    const QString& DefaultPath() const { return defaultPath_; }

    // Returns whether the file was written; a failure has shown its message.
    bool SaveConfig();
    void SaveConfigAs();
    void OpenConfig();

private:
    bool WriteTo(const QString& path);

    ModuleTable& table_;
    WindowInterface& window_;
    ExchangeEngine& engine_;
    ModuleCommands& commands_;
    QWidget* dialogParent_;
    QString defaultPath_;
};
