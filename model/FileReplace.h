#pragma once

#include <QByteArray>
#include <QString>

#include "model/StagingPath.h"

class FileCalls;

struct FileReplaceResult {
    bool Written = false;
    QString Reason; // why not, for the user; empty when written
};

// Replaces the contents of the file at path (created when missing) with bytes. A copy is written
// beside it under StagingPathFor(), every byte checked and flushed to the disk, then renamed over
// the file in one step: a save that fails leaves the previous file as it was and is reported.
// The folder is flushed to the disk last, so that the rename outlives a power cut; once renamed,
// the file holds the new contents, and a folder that cannot be flushed does not fail the save.
// What an earlier interrupted save of the same file left under the copy's name is removed first;
// anything else under that name (a folder, a link, a pipe) is left alone and the save fails.
// Only where the folder refuses new files (a writable file in a read-only folder, for one) is
// the file written in place, keeping its old contents if the new ones do not fit (see
// WriteInPlace()).
// Folders, devices, pipes and sockets are refused, a symbolic link writes the file it names.
FileReplaceResult ReplaceFileContents(const QString& path, const QByteArray& bytes);

// The same, making the calls of the save through a copy by way of calls, for a test to watch
// them or make them fail. A write in place makes its own.
FileReplaceResult ReplaceFileContents(const QString& path, const QByteArray& bytes,
                                      FileCalls& calls);
