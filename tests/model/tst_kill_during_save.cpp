// A save killed at any moment (SIGKILL, nothing of the program runs afterwards) leaves the file
// byte for byte as it was before or as the save would have made it, never a mixture or a cut
// file; the next save removes whatever copy the killed one left beside it.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "model/StagingPath.h"

namespace {

constexpr int kKills = 200;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void SleepMicroseconds(qint64 us) {
    timespec wait{time_t(us / 1000000), long(us % 1000000) * 1000};
    while (::nanosleep(&wait, &wait) != 0) {
    }
}

// The user the saving process runs as: itself, or "nobody" when a root test needs a folder to
// refuse it.
QString g_saveUser;

// Starts the saving process on `path`; returns once it is about to save.
bool StartSave(QProcess& child, const QString& path, const char* image) {
    child.setProgram(QStringLiteral(SAVE_CHILD_PROGRAM));
    QStringList arguments{path, QString::fromLatin1(image)};
    if (!g_saveUser.isEmpty())
        arguments.append(g_saveUser);
    child.setArguments(arguments);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForStarted(10000))
        return false;
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(10000))
            return false;
    }
    return child.readLine() == "saving\n";
}

// Runs a save to its end; returns how long it took in microseconds, or -1.
qint64 SaveToEnd(const QString& path, const char* image) {
    QProcess child;
    if (!StartSave(child, path, image))
        return -1;
    QElapsedTimer clock;
    clock.start();
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(10000))
            return -1;
    }
    const qint64 took = clock.nsecsElapsed() / 1000;
    const bool saved = child.readLine() == "saved\n";
    child.kill();
    child.waitForFinished(10000);
    return saved ? took : -1;
}

} // namespace

class TestKillDuringSave : public QObject {
    Q_OBJECT
private slots:
    void init() { g_saveUser.clear(); }

    void fileIsOldOrNewAfterEveryKill() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("TestConfig.cfg"));
        const QString copy = StagingPathFor(path);

        // The two images as whole saves write them.
        QVERIFY(SaveToEnd(path, "new") >= 0);
        const QByteArray newImage = Contents(path);
        qint64 slowest = 0;
        for (int i = 0; i < 5; ++i)
            slowest = std::max(slowest, SaveToEnd(path, "old"));
        QVERIFY(slowest >= 0);
        const QByteArray oldImage = Contents(path);
        QCOMPARE(oldImage.size(), 8679);
        QCOMPARE(newImage.size(), 8679);
        QVERIFY(oldImage != newImage);

        // Moments spread over the whole save and a little past it.
        const quint32 seed = quint32(qEnvironmentVariableIntValue("TARVEX_KILL_SEED"))
                                 ?: QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        const qint64 span = std::max<qint64>(slowest * 3 / 2, 200);
        int keptOld = 0, becameNew = 0, copiesLeft = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess child;
            QVERIFY2(StartSave(child, path, "new"), "the saving process did not start");
            const qint64 at = qint64(random.bounded(quint32(span)));
            SleepMicroseconds(at);
            child.kill();
            QVERIFY(child.waitForFinished(10000));

            const QByteArray left = Contents(path);
            const QString moment =
                QStringLiteral("kill %1 at %2 us (seed %3)").arg(kill).arg(at).arg(seed);
            QVERIFY2(left == oldImage || left == newImage, qPrintable(moment));
            keptOld += left == oldImage;
            becameNew += left == newImage;
            copiesLeft += QFile::exists(copy);

            // The next save puts the old image back and leaves no copy behind.
            QVERIFY2(SaveToEnd(path, "old") >= 0, qPrintable(moment));
            QVERIFY2(!QFile::exists(copy), qPrintable(moment));
            QCOMPARE(Contents(path), oldImage);
        }
        qInfo("%d kills over %lld us (seed %u): %d kept the old file, %d the new one, %d left a "
              "copy beside it",
              kKills, span, seed, keptOld, becameNew, copiesLeft);
    }

    // In a folder that refuses new files the save writes over the file itself, which no
    // program can make proof against a kill: what the kills leave is counted and printed, not
    // asserted.
    void inPlaceSaveIsReported() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("TestConfig.cfg"));
        QVERIFY(SaveToEnd(path, "new") >= 0);
        const QByteArray newImage = Contents(path);
        QVERIFY(SaveToEnd(path, "old") >= 0);
        const QByteArray oldImage = Contents(path);
        // Root may write anywhere: the saves then run as nobody, who may write the file but
        // not the folder.
        if (::geteuid() == 0)
            g_saveUser = QStringLiteral("nobody");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0);
        const auto writable = [&dir] { ::chmod(QFile::encodeName(dir.path()).constData(), 0700); };
        const qint64 took = SaveToEnd(path, "old");
        if (took < 0 || QFile::exists(StagingPathFor(path))) {
            writable();
            QSKIP("the folder did not refuse the save's copy here");
        }
        const quint32 seed = quint32(qEnvironmentVariableIntValue("TARVEX_KILL_SEED"))
                                 ?: QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        const qint64 span = std::max<qint64>(took * 3 / 2, 200);
        int keptOld = 0, becameNew = 0, other = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess child;
            if (!StartSave(child, path, "new"))
                break;
            SleepMicroseconds(qint64(random.bounded(quint32(span))));
            child.kill();
            child.waitForFinished(10000);
            const QByteArray left = Contents(path);
            keptOld += left == oldImage;
            becameNew += left == newImage;
            other += left != oldImage && left != newImage;
            if (SaveToEnd(path, "old") < 0)
                break;
        }
        writable();
        qInfo("in place, %d kills over %lld us (seed %u): %d kept the old file, %d the new one, "
              "%d left something else",
              keptOld + becameNew + other, span, seed, keptOld, becameNew, other);
    }
};

QTEST_GUILESS_MAIN(TestKillDuringSave)
#include "tst_kill_during_save.moc"
