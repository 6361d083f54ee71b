/*
 * Decides whether the default configuration belongs beside the program or in the user's data
 * folder. The path is normalised first, then compared with fixed Unix and macOS prefixes and a
 * pattern for Windows folders; no disk access is involved.
 */
#include "model/DefaultConfigFolder.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr const char* kSystemPrefixes[] = {
    "/usr", "/opt",  "/bin", "/sbin", "/lib",          "/lib32",  "/lib64",   "/libx32",
    "/etc", "/snap", "/app", "/nix",  "/Applications", "/System", "/Library",
};

// The separator is part of the comparison, so "/opt" covers "/opt" and "/opt/tool" but not
// "/optical".
bool IsUnder(const QString& folder, const QString& prefix, Qt::CaseSensitivity sensitivity) {
    return folder.compare(prefix, sensitivity) == 0 ||
           folder.startsWith(prefix + QLatin1Char('/'), sensitivity);
}

} // namespace

bool IsSystemFolder(const QString& folder) {
    // "/usr/bin/../../home/ana" is the user's; "/home/ana/usr" is too. A Windows path reads
    // the same on every system, so that the rule can be tried anywhere.
    const QString clean = QDir::cleanPath(QString(folder).replace(QLatin1Char('\\'), u'/'));
    for (const char* prefix : kSystemPrefixes) {
        if (IsUnder(clean, QString::fromLatin1(prefix), Qt::CaseSensitive))
            return true;
    }
    // The closing group does the same for Windows: "C:/Windows/x" matches, "C:/WindowsOld" does
    // not.
    static const QRegularExpression windows(
        QStringLiteral("^[A-Z]:/(Program Files|Program Files \\(x86\\)|Windows)(/|$)"),
        QRegularExpression::CaseInsensitiveOption);
    return windows.match(clean).hasMatch();
}

QString DefaultConfigFolder(const QString& programFolder, bool programFolderWritable,
                            const QString& dataFolder) {
    const bool usersOwn = programFolderWritable && !IsSystemFolder(programFolder);
    // The condition is the whole "or": an empty data folder selects the program's folder even when
    // that is a system one.
    return usersOwn || dataFolder.isEmpty() ? programFolder : dataFolder;
}
