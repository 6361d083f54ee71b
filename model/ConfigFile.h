#pragma once

#include <QString>

#include "model/ModuleRecord.h"

inline constexpr const char* kDefaultConfigName = "TestConfig.cfg";

// "TestConfig.cfg" in the program's folder.
QString DefaultConfigPath();

struct ConfigWriteResult {
    bool Written = false;
    QString Reason;   // why not, for the user; empty when written
};

// Writes the first 8679 bytes of the record's image. The file is replaced only once every byte
// is on disk, so a save that fails half-way leaves the previous file as it was.
ConfigWriteResult WriteConfigFile(const QString& path, const ModuleRecord& record);

struct ConfigReadResult {
    bool Opened = false;
    qint64 BytesRead = 0;   // 0 .. 8679; bytes past it keep the record's values
    QString Reason;         // why the file could not be opened; empty when it was
};

// Reads up to 8679 bytes of the file over the image of the record and converts back, so bytes the
// file does not supply keep the record's values. A file that cannot be opened leaves the record
// as it was.
ConfigReadResult ReadConfigFile(const QString& path, ModuleRecord& record);
