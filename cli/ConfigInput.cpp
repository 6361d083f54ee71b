#include "cli/ConfigInput.h"

#include <memory>

#include <QFileInfo>

#include "model/ConfigFile.h"
#include "model/ModuleTable.h"
#include "model/RecordImage.h"
#include "model/TypeCatalogue.h"

ModuleRecord StartUpRecord() {
    // The table is 33 records of 8.7 kB; keep it off the stack.
    auto table = std::make_unique<ModuleTable>();
    table->InitialiseModules();
    return table->Current();
}

std::optional<ModuleRecord> LoadConfig(const QString& path, QString& error) {
    ModuleRecord record = StartUpRecord();
    const ConfigReadResult read = ReadConfigFile(path, record);
    if (!read.Opened || read.ReadFailed) {
        error = read.Reason;
        return std::nullopt;
    }
    // Open takes a short file over the current record; a command that writes modules from the
    // file must not fill the gap with whatever it happens to hold.
    const qint64 size = QFileInfo(path).size();
    if (read.BytesRead != kConfigFileBytes || size != kConfigFileBytes) {
        error = QStringLiteral("%1 is not a configuration file: it holds %2 bytes, a "
                               "configuration file holds %3")
                    .arg(path, QString::number(size), QString::number(kConfigFileBytes));
        return std::nullopt;
    }
    if (!ModelForCode(record.TypeCode)) {
        error = QStringLiteral("%1 is not a configuration file: its type code %2 is no model")
                    .arg(path, QString::number(record.TypeCode));
        return std::nullopt;
    }
    return record;
}

std::optional<ModuleRecord> LoadSendableConfig(const QString& path, QString& error) {
    std::optional<ModuleRecord> record = LoadConfig(path, error);
    if (!record)
        return record;
    // The blocks a send writes follow the channel count; a count that is not the model's would
    // write channels the module does not have, or leave some of its own out.
    const ModelEntry* model = ModelForCode(record->TypeCode);
    if (record->ChannelCount != model->Channels) {
        error = QStringLiteral("%1 does not hold the settings of an %2: it gives %3 channels, "
                               "an %2 has %4")
                    .arg(path, ModelNameForCode(record->TypeCode),
                         QString::number(record->ChannelCount), QString::number(model->Channels));
        return std::nullopt;
    }
    return record;
}
