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
        m_process.setProgram(program);
        m_process.setArguments(arguments + QStringList{"--log", m_dir.filePath("sim.log")});
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return;
        QElapsedTimer clock;
        clock.start();
        while (Paths.size() < buses && clock.elapsed() < 10000) {
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(200))
                continue;
            while (m_process.canReadLine() && Paths.size() < buses)
                Paths.append(QString::fromLocal8Bit(m_process.readLine()).trimmed());
        }
    }
    ~SimProcess() { Stop(); }

    int Stop() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    QString Log() const {
        QFile file(m_dir.filePath("sim.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString TempPath(const QString& name) const { return m_dir.filePath(name); }

    QStringList Paths;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};
