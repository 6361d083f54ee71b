#pragma once

#include <QString>

// The name of a module's file in a backup folder: port, card, model and serial number,
// "ttyUSB0-card5-RX-830-2449.cfg". Only letters, digits, '.', '_' and '-' reach the name,
// whatever the port's path holds, so that a name never leaves the folder.
QString BackupFileName(const QString& portDevice, int card, const QString& model, int serialNumber);

// Whether `name` (from a manifest) is a plain file name of the folder: no separator, not "." or
// "..", nothing that could reach outside it.
bool IsPlainFileName(const QString& name);
