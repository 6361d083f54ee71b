#pragma once

#include <system_error>

#include <QByteArray>
#include <QString>

class QFile;

// Writes every byte at the file's position. The file must be open unbuffered, so that a short
// write is seen here and not later in a close whose result nobody reads. Returns why not, or an
// empty text when every byte was written.
QString WriteWhole(QFile& file, const QByteArray& bytes);

// Hands what the system still holds in its cache for the file to the disk: an error that the
// disk reports late (a full file system over the network, for one) shows only then. A file
// system that cannot sync counts as synced. Returns why not, or an empty text.
QString SyncToDisk(QFile& file);

// Whether a failed sync only says that the file system cannot sync, which counts as synced.
bool CannotSync(const std::error_code& error);
