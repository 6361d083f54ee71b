#pragma once

#include <functional>

#include <QString>

class ExchangeEngine;
class ModuleCommands;
struct ModuleRecord;
class ModuleTable;
class QWidget;
class WindowInterface;

// Save, Save As and Open of the File menu: the current record to and from a configuration file.
class ConfigFileCommands {
public:
    ConfigFileCommands(ModuleTable& table, WindowInterface& window, ExchangeEngine& engine,
                       ModuleCommands& commands, QWidget* dialogParent);

    // Where Save and the save at closing write: DefaultConfigPath() unless a test moves it;
    // where that cannot be written, "TestConfig.cfg" in the fallback folder, the user's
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
    // Open's work once the dialog has chosen `path`; false when nothing was loaded.
    bool OpenConfigFile(const QString& path);
    // A file of File > Recent files: one that has gone is refused as a failed open is.
    void OpenRecent(const QString& path);

    // Told of every file opened or written: `chosen` when the user picked it (a dialog, the
    // recent files), not the default file of Save.
    void SetFileUsed(std::function<void(const QString& path, bool chosen)> used) {
        fileUsed_ = std::move(used);
    }
    // Told of a recent file that has gone.
    void SetFileVanished(std::function<void(const QString& path)> vanished) {
        fileVanished_ = std::move(vanished);
    }

private:
    bool WriteTo(const QString& path);
    // Where Open and Save As start: the folder of the last file chosen, else the default
    // file's.
    QString StartFolder() const;
    // Writes the default file at `path`; a failure adds its file and reason to `detail`.
    bool WriteDefault(const QString& path, QString& detail);
    // "Open configure file fail!", with the files and the reasons as its detail.
    void ShowFailure(const QString& detail);
    QString Detail(const QString& path, const QString& reason) const;
    QString Filters() const;
    // The name that Save As offers: "card5-RX-830.cfg".
    QString SuggestedName() const;
    // Whether a search has found the module in view.
    bool ModuleFound() const;
    // Whether the file's model may replace the module's: asks when the search found a module
    // of another model.
    bool AcceptModel(const ModuleRecord& loaded);
    // Whether a file that Save would not have written (`bytes` long, read as `loaded`) may be
    // loaded all the same: asks when it is not 8679 bytes or its type code is no model's.
    bool AcceptUnusualFile(qint64 bytes, const ModuleRecord& loaded);

    ModuleTable& table_;
    WindowInterface& window_;
    ExchangeEngine& engine_;
    ModuleCommands& commands_;
    QWidget* dialogParent_;
    QString defaultPath_;
    QString fallbackFolder_;
    QString savedPath_;
    std::function<void(const QString&, bool)> fileUsed_;
    std::function<void(const QString&)> fileVanished_;
};
