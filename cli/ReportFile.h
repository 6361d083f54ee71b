#pragma once

#include <memory>

#include <QFile>
#include <QString>

// --report FILE: lines appended to FILE, each flushed to the system at once, so that a run that
// is killed leaves every line it wrote. Without a file, writing does nothing.
class ReportFile {
public:
    // False, with the reason, when FILE cannot be opened for appending.
    bool Open(const QString& path, QString& error);
    void Write(const QString& line);

private:
    std::unique_ptr<QFile> file_;
};
