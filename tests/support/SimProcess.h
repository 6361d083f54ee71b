/*
 * Starts the simulator as a child process, collects one device path per bus from its output, and
 * ends it when the object goes out of scope.
 */
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A running tarvex-sim and the device path of each of its buses.
class SimProcess {
public:
    SimProcess(const QString& program, const QStringList& arguments, int buses = 1) {
        process_.setProgram(program);
        process_.setArguments(arguments + QStringList{"--log", dir_.filePath("sim.log")});
        process_.start();
        if (!process_.waitForStarted(5000))
            return;
        QElapsedTimer clock;
        clock.start();
        // Gives up after ten seconds; the 200 ms turns let the clock be looked at while the child
        // is silent. On a time-out Paths holds fewer entries than buses.
        while (Paths.size() < buses && clock.elapsed() < 10000) {
            if (!process_.canReadLine() && !process_.waitForReadyRead(200))
                continue;
            while (process_.canReadLine() && Paths.size() < buses)
                Paths.append(QString::fromLocal8Bit(process_.readLine()).trimmed());
        }
    }
    ~SimProcess() { Stop(); }

    // Asks the process to end and kills it after five seconds. A second call only reads the result
    // again; a crashed or killed process gives -1.
    int Stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) {
                process_.kill();
                process_.waitForFinished(5000);
            }
        }
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    QString Log() const {
        QFile file(dir_.filePath("sim.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString TempPath(const QString& name) const { return dir_.filePath(name); }
    QString TempFolder() const { return dir_.path(); }

    QStringList Paths;

private:
    QTemporaryDir dir_;
    QProcess process_;
};
