#pragma once

#include <QByteArray>
#include <QString>

struct FileReplaceResult {
    bool Written = false;
    QString Reason; // why not, for the user; empty when written
};

// The copy that a save writes first, beside the file it replaces. The name is this program's
// own, so that what an interrupted save left can be told from the user's files and removed.
QString StagingPathFor(const QString& path);

// Replaces the contents of the file at path (created when missing) with bytes. The copy is
// written beside it under StagingPathFor(), every byte checked and flushed to the disk, then
// renamed over the file in one step: a save that fails leaves the previous file as it was and
// is reported. What an earlier interrupted save of the same file left is removed first. Where
// the copy cannot be created (a writable file in a read-only folder, for one), the file is
// written in place instead; a failure of that is reported as well, but the previous contents
// are then lost.
// Folders, devices, pipes and sockets are refused, a symbolic link writes the file it names.
FileReplaceResult ReplaceFileContents(const QString& path, const QByteArray& bytes);
