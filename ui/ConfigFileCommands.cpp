#include "ui/ConfigFileCommands.h"

#include <QFileDialog>

#include "model/ConfigFile.h"
#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"
#include "protocol/WindowInterface.h"
#include "ui/WindowTexts.h"

ConfigFileCommands::ConfigFileCommands(ModuleTable& table, WindowInterface& window,
                                       QWidget* dialogParent)
    : table_(table), window_(window), dialogParent_(dialogParent),
      defaultPath_(DefaultConfigPath()) {}

void ConfigFileCommands::Connect(ExchangeEngine& engine, ModuleCommands& commands) {
    engine_ = &engine;
    commands_ = &commands;
}

bool ConfigFileCommands::SaveConfig() {
    return WriteTo(defaultPath_);
}

void ConfigFileCommands::SaveConfigAs() {
    const QString path = QFileDialog::getSaveFileName(dialogParent_);
    if (path.isEmpty())
        return;
    WriteTo(path);
}

bool ConfigFileCommands::WriteTo(const QString& path) {
    const ConfigWriteResult result = WriteConfigFile(path, table_.Current());
    if (!result.Written) {
        window_.ShowMessage(MessageTexts::OpenConfigFail.In(table_.Language),
                            MessageTexts::TitleModuleSetup.In(table_.Language), MessageButtons::Ok);
    }
    return result.Written;
}

void ConfigFileCommands::OpenConfig() {
    // Loading replaces the record that an exchange in flight would answer into.
    if (engine_ && engine_->Busy()) {
        window_.ShowStatus(MessageTexts::BusyRefused.In(table_.Language));
        return;
    }
    const QString path = QFileDialog::getOpenFileName(dialogParent_);
    if (path.isEmpty())
        return;
    // A file that cannot be opened, or a short one, leaves the missing bytes as they were.
    ReadConfigFile(path, table_.Current());
    if (engine_) {
        engine_->ReleaseAllowed = true;
        engine_->ShowingResponse = false;
    }
    // The port of the present system replaces the loaded one; with no port the loaded one stays.
    if (commands_)
        commands_->ListSerialPorts();
    window_.FillInfoPanel();
    window_.ShowNoOperateGrid();
    window_.ShowChnGrid();
}
