#pragma once

#include <QString>

#include "model/ModuleRecord.h"

inline constexpr const char* kDefaultConfigName = "TestConfig.cfg";

// "TestConfig.cfg" in the program's folder when that folder is the user's own, otherwise in the
// user's data folder (DefaultConfigFolder() has the rule). The data folder is not made here:
// the save that needs it makes it.
QString DefaultConfigPath();

struct ConfigWriteResult {
    bool Written = false;
    QString Reason; // why not, for the user; empty when written
};

// Writes the first 8679 bytes of the record's image. The file is replaced only once every byte
// is on disk, so a save that fails half-way leaves the previous file as it was and is reported;
// ReplaceFileContents() has the details, the write in place of a read-only folder among them.
ConfigWriteResult WriteConfigFile(const QString& path, const ModuleRecord& record);

struct ConfigReadResult {
    bool Opened = false;
    // The file was opened but reading it failed: an error, not a short file. The record is
    // left as it was.
    bool ReadFailed = false;
    qint64 BytesRead = 0; // 0 .. 8679; bytes past it keep the record's values
    QString Reason;       // why the file could not be opened or read; empty when it was read
};

// Reads up to 8679 bytes of the file over the image of the record and converts back, so bytes
// the file does not supply keep the record's values. A file that cannot be opened or read
// leaves the record as it was. Only regular files are opened: a folder, device, pipe or socket
// is refused before it is touched (a pipe with no writer would block the read for ever).
ConfigReadResult ReadConfigFile(const QString& path, ModuleRecord& record);
