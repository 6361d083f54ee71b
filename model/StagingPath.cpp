#include "model/StagingPath.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

constexpr const char* kStagingSuffix = ".tarvex-save";
constexpr const char* kShortPrefix = ".tarvex-save-";
// Enough of a digest of the name that two files of one folder never share a copy.
constexpr int kDigestDigits = 16;
// What nearly every file system allows, when the folder does not say.
constexpr long kUsualLongestName = 255;

// The longest name the folder takes, counted as NameLength() counts.
long LongestName(const QString& folder) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return kUsualLongestName;
#else
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : kUsualLongestName;
#endif
}

// Windows counts a name in UTF-16 units, the others in the bytes of its encoding.
long NameLength(const QString& name) {
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

} // namespace

QString StagingPathFor(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString beside = name + QLatin1String(kStagingSuffix);
    if (NameLength(beside) <= LongestName(info.path()))
        return path + QLatin1String(kStagingSuffix);
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    const QString shortName =
        QLatin1String(kShortPrefix) + QString::fromLatin1(digest.toHex().left(kDigestDigits));
    return path.left(path.size() - name.size()) + shortName;
}
