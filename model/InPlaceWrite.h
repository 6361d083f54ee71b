#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes over the existing file at target, in place: for a folder that takes no new files,
// where no copy can be written first. The old contents are read before anything is written and
// written back when the new ones cannot be written whole (a full disk, a limit on the size of
// files), so such a failure leaves the file as it was. A kill or a power cut during the write
// can still leave a mix of both: a write in place cannot be made atomic.
// Returns why the new contents are not in the file; empty when they are.
QString WriteInPlace(const QString& target, const QByteArray& bytes);
