#pragma once

#include <system_error>

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// The system calls that a save through a copy makes, one member each, so that a test can see
// their order and make any of them fail. This class makes the real calls; a test derives from it
// and calls back into it for the real effect. Handles are the C runtime's file descriptors on
// every system.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    // Creates the file for writing; fails when anything exists under the name.
    virtual std::error_code Create(const QString& path, int& handle);
    // Writes some of bytes, at least one unless it fails; how many goes to written.
    virtual std::error_code Write(int handle, QByteArrayView bytes, qint64& written);
    // Hands the file's contents from the system's cache to the disk.
    virtual std::error_code Sync(int handle);
    virtual std::error_code Close(int handle);
    // Puts from in the place of to, in one step.
    virtual std::error_code Rename(const QString& from, const QString& to);
    // Hands the folder's list of names to the disk, so that a rename in it survives a power cut.
    virtual std::error_code SyncFolder(const QString& folder);
};
