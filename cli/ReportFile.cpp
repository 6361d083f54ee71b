/*
 * Appends report lines to a file and flushes after each one; Write does nothing until an Open has
 * succeeded.
 */
#include "cli/ReportFile.h"

bool ReportFile::Open(const QString& path, QString& error) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        error = QStringLiteral("cannot write the report %1: %2").arg(path, file->errorString());
        return false;
    }
    // Replaced only after a successful open, so a failed Open leaves an earlier file in use.
    file_ = std::move(file);
    return true;
}

void ReportFile::Write(const QString& line) {
    if (!file_)
        return;
    file_->write(line.toUtf8());
    file_->flush();
}
