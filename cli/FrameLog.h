#pragma once

#include <functional>
#include <memory>

#include <QFile>
#include <QObject>
#include <QString>

class Core;

// --log FILE: one line per frame the core writes or reads (FrameLogLine), appended to FILE, or
// written to standard error for "-". Each line is flushed at once, so that a run that is killed
// leaves every frame it made in the log.
class FrameLog {
public:
    // `portName` names a port number in the lines.
    FrameLog(Core& core, std::function<QString(int16_t)> portName);
    ~FrameLog();

    // False, with the reason, when FILE cannot be opened for writing.
    bool Open(const QString& path, QString& error);
    bool ToStandardError() const { return toStandardError_; }

private:
    void Write(const QString& line);

    std::function<QString(int16_t)> portName_;
    std::unique_ptr<QFile> file_;
    bool toStandardError_ = false;
    QObject context_; // ends the subscription with the log
};
