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

    // Where Save and the save at closing write: "TestConfig.cfg" in the program's folder, or,
    // where that cannot be written (an installed program), in the fallback folder, the user's
    // application data folder unless a test moves it.
    void SetDefaultPath(const QString& path) { defaultPath_ = path; }
    const QString& DefaultPath() const { return defaultPath_; }
    void SetFallbackFolder(const QString& folder) { fallbackFolder_ = folder; }
    // The file that the last successful Save wrote; empty before one.
    const QString& SavedPath() const { return savedPath_; }

    // Returns whether the default file was written, in either place; a failure in both has
    // shown its message.
    bool SaveConfig();
    void SaveConfigAs();
    void OpenConfig();
    // Open's work once the dialog has chosen `path`.
    void OpenConfigFile(const QString& path);

private:
    bool WriteTo(const QString& path);
    void ShowFailure();

    ModuleTable& table_;
    WindowInterface& window_;
    ExchangeEngine& engine_;
    ModuleCommands& commands_;
    QWidget* dialogParent_;
    QString defaultPath_;
    QString fallbackFolder_;
    QString savedPath_;
};
