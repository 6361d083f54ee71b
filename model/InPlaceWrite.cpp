#include "model/InPlaceWrite.h"

#include <QFile>

#include "model/FileSync.h"

namespace {

// The new bytes went over the old ones from the start and stopped where the disk refused more;
// past that point the file still holds the old bytes, so writing them all again puts back what
// was overwritten, in the room it had, and a refusal past that point changes nothing. Whether
// that worked is read back rather than assumed.
bool Restore(QFile& file, const QByteArray& old) {
    if (file.seek(0))
        file.write(old);
    if (file.size() != old.size())
        file.resize(old.size());
    SyncToDisk(file);
    return file.seek(0) && file.size() == old.size() && file.read(old.size()) == old;
}

// Overwrites from the start, then cuts what is left of longer old contents.
QString Overwrite(QFile& file, const QByteArray& bytes) {
    if (!file.seek(0))
        return file.errorString();
    QString error = WriteWhole(file, bytes);
    if (error.isEmpty() && file.size() > bytes.size() && !file.resize(bytes.size()))
        error = file.errorString();
    if (error.isEmpty())
        error = SyncToDisk(file);
    return error;
}

} // namespace

QString WriteInPlace(const QString& target, const QByteArray& bytes) {
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return file.errorString();
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("cannot read the previous contents: %1").arg(file.errorString());
    const QString error = Overwrite(file, bytes);
    if (!error.isEmpty()) {
        return Restore(file, old)
                   ? QStringLiteral("%1; the previous contents are kept").arg(error)
                   : QStringLiteral("%1; the previous contents could not be written back")
                         .arg(error);
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return QString();
}
