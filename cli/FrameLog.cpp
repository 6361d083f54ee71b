/*
 * Writes a text line for each frame the core signals, to a file or to standard error. Frames
 * signalled before Open() succeeds leave no line.
 */
#include "cli/FrameLog.h"

#include <cstdio>

#include <QFileInfo>

#include "protocol/Core.h"
#include "protocol/FrameLogLine.h"

FrameLog::FrameLog(Core& core, std::function<QString(int16_t)> portName)
    : portName_(std::move(portName)) {
    QObject::connect(&core, &Core::Frame, &context_, [this](const FrameEvent& event) {
        if (file_ || toStandardError_)
            Write(FrameLogLine(event, portName_(event.Port)));
    });
}

FrameLog::~FrameLog() = default;

bool FrameLog::Open(const QString& path, QString& error) {
    if (path == QLatin1String("-")) {
        toStandardError_ = true;
        return true;
    }
    // A folder is caught before the open, so that the message names the actual reason.
    if (QFileInfo(path).isDir()) {
        error = QStringLiteral("cannot write the frame log %1: it is a folder").arg(path);
        return false;
    }
    auto file = std::make_unique<QFile>(path);
    // Append keeps the lines of earlier runs.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        error = QStringLiteral("cannot write the frame log %1: %2").arg(path, file->errorString());
        return false;
    }
    // The member is set only after a successful open, so Write() never meets a file that is not
    // open.
    file_ = std::move(file);
    return true;
}

void FrameLog::Write(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    if (toStandardError_) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
        return;
    }
    file_->write(bytes);
    file_->flush();
}
