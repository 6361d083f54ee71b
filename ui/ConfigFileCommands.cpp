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
                                       ExchangeEngine& engine, ModuleCommands& commands,
                                       QWidget* dialogParent)
    : table_(table), window_(window), engine_(engine), commands_(commands),
      dialogParent_(dialogParent), defaultPath_(DefaultConfigPath()) {}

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
    if (engine_.Busy()) {
        window_.ShowStatus(MessageTexts::BusyRefused.In(table_.Language));
        return;
    }
    const QString path = QFileDialog::getOpenFileName(dialogParent_);
    if (path.isEmpty())
        return;
    // A file that cannot be opened, or a short one, leaves the missing bytes as they were.
    ReadConfigFile(path, table_.Current());
    engine_.ResetReleaseState();
    // The port of the present system replaces the loaded one; with no port the loaded one stays.
    commands_.ListSerialPorts();
    window_.FillInfoPanel();
    window_.ShowNoOperateGrid();
    window_.ShowChnGrid();
}
