#include "ui/window/ConfigFileCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/ConfigFile.h"
#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "model/RecordImage.h"
#include "model/TypeCatalogue.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"
#include "protocol/WindowInterface.h"
#include "ui/texts/FileCommandTexts.h"
#include "ui/window/WindowSettings.h"

ConfigFileCommands::ConfigFileCommands(ModuleTable& table, WindowInterface& window,
                                       ExchangeEngine& engine, ModuleCommands& commands,
                                       QWidget* dialogParent)
    : table_(table), window_(window), engine_(engine), commands_(commands),
      dialogParent_(dialogParent), defaultPath_(DefaultConfigPath()),
      fallbackFolder_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) {}

bool ConfigFileCommands::SaveConfig() {
    QString detail;
    const QString fallback =
        fallbackFolder_.isEmpty()
            ? QString()
            : QDir(fallbackFolder_).filePath(QString::fromLatin1(kDefaultConfigName));
    // An installed program's default file is in the data folder from the start, which a new
    // user does not have yet.
    if (defaultPath_ == fallback)
        QDir().mkpath(fallbackFolder_);
    if (WriteDefault(defaultPath_, detail))
        return true;
    // A program folder of the user's own that cannot take the file after all (a full disk, a
    // read-only mount): the user's data folder can, so the save at every close does not fail
    // there for ever.
    if (!fallback.isEmpty() && fallback != defaultPath_ && QDir().mkpath(fallbackFolder_)) {
        if (WriteDefault(fallback, detail))
            return true;
    }
    ShowFailure(detail);
    return false;
}

QString ConfigFileCommands::StartFolder() const {
    const QString last = WindowSettings::LastFolder();
    if (!last.isEmpty())
        return last;
    // Before any file was chosen the dialogs offer the default file's folder, where the files
    // of this program are, rather than whatever folder the program was started from.
    const QString folder = QFileInfo(defaultPath_).absolutePath();
    if (!fallbackFolder_.isEmpty() && folder == QFileInfo(fallbackFolder_).absoluteFilePath())
        QDir().mkpath(folder);
    return QFileInfo(folder).isDir() ? folder : QString();
}

bool ConfigFileCommands::WriteDefault(const QString& path, QString& detail) {
    const ConfigWriteResult result = WriteConfigFile(path, table_.Current());
    if (!result.Written) {
        detail +=
            (detail.isEmpty() ? QString() : QStringLiteral("\n\n")) + Detail(path, result.Reason);
        return false;
    }
    savedPath_ = path;
    if (fileUsed_)
        fileUsed_(savedPath_, false);
    return true;
}

QString ConfigFileCommands::Detail(const QString& path, const QString& reason) const {
    return FileCommandTexts::FailureDetail(table_.Language, QDir::toNativeSeparators(path), reason);
}

void ConfigFileCommands::SaveConfigAs() {
    const QString folder = StartFolder();
    const QString suggested =
        folder.isEmpty() ? SuggestedName() : QDir(folder).filePath(SuggestedName());
    const QString path =
        QFileDialog::getSaveFileName(dialogParent_, QString(), suggested, Filters());
    if (path.isEmpty())
        return;
    WindowSettings::RememberFolderOf(path);
    if (!WriteTo(path))
        return;
    window_.ShowStatus(FileCommandTexts::SavedTo(table_.Language, QDir::toNativeSeparators(path)));
    if (fileUsed_)
        fileUsed_(path, true);
}

QString ConfigFileCommands::Filters() const {
    return FileCommandTexts::ConfigFilter.In(table_.Language) + QStringLiteral(";;") +
           FileCommandTexts::AllFilesFilter.In(table_.Language);
}

QString ConfigFileCommands::SuggestedName() const {
    const ModuleRecord& record = table_.Current();
    const ModelEntry* model = ModelForCode(record.TypeCode);
    const QString name = model && *model->Name ? QString::fromUtf8(model->Name) : QString();
    return name.isEmpty() ? QStringLiteral("card%1.cfg").arg(record.CardNumber)
                          : QStringLiteral("card%1-%2.cfg").arg(record.CardNumber).arg(name);
}

bool ConfigFileCommands::ModuleFound() const {
    return table_.ModuleCount > 0 && table_.CurrentModule < table_.ModuleCount;
}

bool ConfigFileCommands::AcceptModel(const ModuleRecord& loaded) {
    const bool found = ModuleFound();
    const ModelEntry* fileModel = ModelForCode(loaded.TypeCode);
    const ModelEntry* moduleModel = ModelForCode(table_.Current().TypeCode);
    if (!found || !fileModel || !moduleModel || fileModel == moduleModel)
        return true;
    return window_.ShowMessage(FileCommandTexts::OtherModel(table_.Language,
                                                            QString::fromUtf8(fileModel->Name),
                                                            QString::fromUtf8(moduleModel->Name)),
                               MessageTexts::TitleModuleSetup.In(table_.Language),
                               MessageButtons::OkCancel) == MessageAnswer::Ok;
}

bool ConfigFileCommands::AcceptUnusualFile(qint64 bytes, const ModuleRecord& loaded) {
    // Open takes whatever the file holds over the record, a short file as far as it reaches; a
    // text or a picture chosen by mistake would be taken the same way, so the user says first.
    const ModelEntry* model = ModelForCode(loaded.TypeCode);
    if (bytes == kConfigFileBytes && model)
        return true;
    const QString name = model ? QString::fromUtf8(model->Name) : QString();
    return window_.ShowMessage(
               FileCommandTexts::NotAConfigFile(table_.Language, bytes, loaded.TypeCode, name),
               MessageTexts::TitleModuleSetup.In(table_.Language),
               MessageButtons::OkCancel) == MessageAnswer::Ok;
}

bool ConfigFileCommands::WriteTo(const QString& path) {
    const ConfigWriteResult result = WriteConfigFile(path, table_.Current());
    if (!result.Written)
        ShowFailure(Detail(path, result.Reason));
    return result.Written;
}

void ConfigFileCommands::ShowFailure(const QString& detail) {
    window_.ShowDetailedMessage(MessageTexts::OpenConfigFail.In(table_.Language),
                                MessageTexts::TitleModuleSetup.In(table_.Language), detail,
                                MessageButtons::Ok);
}

void ConfigFileCommands::OpenConfig() {
    // Loading replaces the record that an exchange in flight would answer into.
    if (engine_.Busy()) {
        window_.ShowStatus(MessageTexts::BusyRefused.In(table_.Language));
        return;
    }
    const QString path =
        QFileDialog::getOpenFileName(dialogParent_, QString(), StartFolder(), Filters());
    if (path.isEmpty())
        return;
    WindowSettings::RememberFolderOf(path);
    if (OpenConfigFile(path) && fileUsed_)
        fileUsed_(path, true);
}

void ConfigFileCommands::OpenRecent(const QString& path) {
    if (engine_.Busy()) {
        window_.ShowStatus(MessageTexts::BusyRefused.In(table_.Language));
        return;
    }
    if (!QFileInfo(path).isFile()) {
        ShowFailure(Detail(path, FileCommandTexts::NoSuchFile.In(table_.Language)));
        if (fileVanished_)
            fileVanished_(path);
        return;
    }
    if (OpenConfigFile(path) && fileUsed_)
        fileUsed_(path, true);
}

bool ConfigFileCommands::OpenConfigFile(const QString& path) {
    // A folder, a device or a named pipe is no configuration file, and a pipe with no writer
    // would hold the window for ever: such a path is refused before it is opened.
    // The file is read over a copy, so that a file that cannot be opened or read changes
    // nothing; the user is told instead of being left to believe that it was loaded. A short
    // file is a file: the bytes it lacks keep the record's values.
    ModuleRecord loaded = table_.Current();
    const QFileInfo info(path);
    QString reason;
    if (!info.exists())
        reason = FileCommandTexts::NoSuchFile.In(table_.Language);
    else if (!info.isFile())
        reason = FileCommandTexts::NotAFile.In(table_.Language);
    else if (const ConfigReadResult result = ReadConfigFile(path, loaded);
             !result.Opened || result.ReadFailed)
        reason = result.Reason.isEmpty() ? FileCommandTexts::NotAFile.In(table_.Language)
                                         : result.Reason;
    if (!reason.isEmpty()) {
        ShowFailure(Detail(path, reason));
        return false;
    }
    if (!AcceptUnusualFile(info.size(), loaded) || !AcceptModel(loaded))
        return false;
    // A file of the model in view is that module's settings: the bus address and the identity
    // stay the module's, so that a Send goes to the module on screen and not to wherever the
    // file was once saved from.
    const bool keepAddress = ModuleFound() && loaded.TypeCode == table_.Current().TypeCode;
    if (keepAddress) {
        const ModuleRecord& shown = table_.Current();
        loaded.ComPort = shown.ComPort;
        loaded.CardNumber = shown.CardNumber;
        loaded.SerialNumber = shown.SerialNumber;
    }
    table_.Current() = loaded;
    engine_.ResetReleaseState();
    // The port of the present system replaces the loaded one; with no port the loaded one stays.
    if (!keepAddress)
        commands_.ListSerialPorts();
    engine_.NoteRecordChanged(table_.CurrentModule, RecordPart::Whole());
    const ModuleRecord& now = table_.Current();
    window_.ShowStatus(FileCommandTexts::OpenedFor(table_.Language, QDir::toNativeSeparators(path),
                                                   now.CardNumber, engine_.PortName(now.ComPort)));
    return true;
}
