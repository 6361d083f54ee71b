#pragma once

#include <optional>

#include <QString>

#include "model/ModuleRecord.h"

// The record that Open reads from a configuration file, for the commands that act on it (send,
// diff, apply): the file must be one that Save writes, 8679 bytes of a known model. Nothing,
// with `error` set to one line, for a file that cannot be read or is not such a file.
std::optional<ModuleRecord> LoadConfig(const QString& path, QString& error);

// LoadConfig, for the commands that write modules from the file (send, apply, restore): the
// file's channel count must also be its model's.
std::optional<ModuleRecord> LoadSendableConfig(const QString& path, QString& error);

// The record of the program right after start-up.
ModuleRecord StartUpRecord();
