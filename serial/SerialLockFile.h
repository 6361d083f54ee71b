#pragma once

#include <QByteArray>
#include <QString>

// The UUCP-style lock file that QSerialPort takes on Unix before it opens a device (a QLockFile
// "LCK..<port name>"), looked at from outside: a lock left behind by a process that died while
// opening the port refuses the port for QLockFile's stale time (30 s) unless it is taken over.
// Everything here is a no-op on Windows, where QSerialPort takes no lock file.
namespace SerialLockFile {

// The lock file that QSerialPort (Qt 6.4) takes for the port it calls `portName`
// (QSerialPort::portName(): the device path without its leading "/dev/"): "LCK.." and the name
// with every '/' turned into '_', in the first of Qt's lock directories that is readable and
// either holds that file already or is writable (/var/lock, /etc/locks, /var/spool/locks,
// /var/spool/uucp, /tmp, /var/tmp, /var/lock/lockdev, /run/lock, the temporary folder). Empty
// when none will do (QSerialPort then refuses to open) and on Windows.
QString PathFor(const QString& portName);

// The process a lock file's text names: the decimal number of its first line, blanks around it
// allowed (QLockFile writes "1234\napp\nhost\n...", UUCP programs "      1234\n"). 0 when the
// text is empty or names no process.
qint64 PidIn(const QByteArray& text);

// Whether process `pid` exists: kill(pid, 0) does not fail with ESRCH. A process of another
// user counts as alive.
bool ProcessAlive(qint64 pid);

// Removes the lock file of `portName` when it is empty, names no process, or names one that is
// not alive, so that the open that follows goes ahead at once. A lock of a live process, and one
// that a live process holds locked (flock, as QLockFile does) whatever it says, stays. True when
// a lock file was removed.
bool TakeOverStale(const QString& portName);

// The live process, other than this one, that the lock file of `portName` names; 0 when there
// is no lock file, it names none, or its process is gone or is this one.
qint64 HolderOf(const QString& portName);

} // namespace SerialLockFile
