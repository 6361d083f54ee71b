#include <cerrno>
#include <cstring>
#include <map>

#include <QTemporaryDir>
#include <QtTest>

#include "model/FileCalls.h"
#include "model/FileReplace.h"
#include "tests/model/FileSystemFixtures.h"

// How a save replaces a file: through a copy beside it wherever the folder takes one, in place
// only where it takes no new files, and never losing the previous contents to a write that
// fails.

namespace {

constexpr int kImageBytes = 8679;
constexpr int kLongestName = 255;

// A name of exactly `bytes` bytes that ends in ".cfg".
QString NameOfBytes(int bytes) {
    return QString(bytes - 4, QLatin1Char('x')) + QStringLiteral(".cfg");
}

#ifdef Q_OS_UNIX
ino_t Inode(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_ino;
}

mode_t Kind(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & S_IFMT;
}
#endif

// Makes the real calls and notes each, with the names of its files as seen from one folder. No
// call takes more than 4096 bytes, as a system may write fewer than asked. The call named by
// Failing fails with Error instead of being made; a close that fails still frees the handle.
class WatchedCalls : public FileCalls {
public:
    explicit WatchedCalls(const QString& folder) : folder_(folder) {}

    QString Failing;
    int Error = EIO;
    QStringList Made;

    std::error_code Create(const QString& path, int& handle) override {
        Note(QStringLiteral("create %1").arg(Name(path)));
        if (const std::error_code error = Fails(QStringLiteral("create")))
            return error;
        const std::error_code error = FileCalls::Create(path, handle);
        if (!error)
            handles_[handle] = Name(path);
        return error;
    }
    std::error_code Write(int handle, QByteArrayView bytes, qint64& written) override {
        bytes = bytes.first(qMin(bytes.size(), qsizetype(4096)));
        Note(QStringLiteral("write %1 %2").arg(Named(handle)).arg(bytes.size()));
        if (const std::error_code error = Fails(QStringLiteral("write")))
            return error;
        return FileCalls::Write(handle, bytes, written);
    }
    std::error_code Sync(int handle) override {
        Note(QStringLiteral("sync %1").arg(Named(handle)));
        if (const std::error_code error = Fails(QStringLiteral("sync")))
            return error;
        return FileCalls::Sync(handle);
    }
    std::error_code Close(int handle) override {
        Note(QStringLiteral("close %1").arg(Named(handle)));
        const std::error_code error = FileCalls::Close(handle);
        handles_.erase(handle);
        if (const std::error_code failure = Fails(QStringLiteral("close")))
            return failure;
        return error;
    }
    std::error_code Rename(const QString& from, const QString& to) override {
        Note(QStringLiteral("rename %1 %2").arg(Name(from), Name(to)));
        if (const std::error_code error = Fails(QStringLiteral("rename")))
            return error;
        return FileCalls::Rename(from, to);
    }
    std::error_code SyncFolder(const QString& folder) override {
        Note(QStringLiteral("sync folder %1").arg(Name(folder)));
        if (const std::error_code error = Fails(QStringLiteral("sync folder")))
            return error;
        return FileCalls::SyncFolder(folder);
    }

    bool AllClosed() const { return handles_.empty(); }

private:
    QString folder_;
    std::map<int, QString> handles_;

    void Note(const QString& call) { Made.append(call); }
    QString Name(const QString& path) const { return QDir(folder_).relativeFilePath(path); }
    QString Named(int handle) const {
        const auto found = handles_.find(handle);
        return found == handles_.end() ? QStringLiteral("<not open>") : found->second;
    }
    std::error_code Fails(const QString& call) const {
        return call == Failing ? std::error_code(Error, std::generic_category())
                               : std::error_code();
    }
};

} // namespace

class TestFileReplace : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    int folders_ = 0;

    // A fresh empty folder for each case.
    QString NewFolder() {
        const QString folder = dir_.filePath(QStringLiteral("case%1").arg(++folders_));
        if (!QDir().mkpath(folder))
            return {};
        return folder;
    }

private slots:
    // The copy reaches the disk before it takes the file's name, and the name before the save
    // reports success: renamed before its sync, a power cut could leave the file's name on
    // contents never written; the folder synced too early, the old name. A file reached through
    // a link is replaced, and its own folder synced, where the link stays as it is.
    void savesThroughACopyInOrder_data() {
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("new file") << false << false;
        QTest::newRow("existing file") << true << false;
#ifdef Q_OS_UNIX
        QTest::newRow("link to a file in another folder") << true << true;
#endif
    }
    void savesThroughACopyInOrder() {
        QFETCH(bool, previous);
        QFETCH(bool, throughLink);
        const QDir dir(NewFolder());
        QVERIFY(dir.mkpath(QStringLiteral("files")));
        QVERIFY(dir.mkpath(QStringLiteral("links")));
        const QString file = dir.filePath(QStringLiteral("files/order.cfg"));
        const QString link = dir.filePath(QStringLiteral("links/order.cfg"));
        if (previous)
            WriteAll(file, RandomBytes(100, 23));
        if (throughLink)
            QVERIFY(QFile::link(QStringLiteral("../files/order.cfg"), link));

        WatchedCalls calls(dir.path());
        const QByteArray next = RandomBytes(kImageBytes, 24);
        const FileReplaceResult result =
            ReplaceFileContents(throughLink ? link : file, next, calls);
        QVERIFY2(result.Written, qPrintable(result.Reason));
        QCOMPARE(calls.Made, (QStringList{
                                 "create files/order.cfg.tarvex-save",
                                 "write files/order.cfg.tarvex-save 4096",
                                 "write files/order.cfg.tarvex-save 4096",
                                 "write files/order.cfg.tarvex-save 487",
                                 "sync files/order.cfg.tarvex-save",
                                 "close files/order.cfg.tarvex-save",
                                 "rename files/order.cfg.tarvex-save files/order.cfg",
                                 "sync folder files",
                             }));
        QCOMPARE(ReadAll(file).toHex(), next.toHex());
        QCOMPARE(Entries(dir.filePath(QStringLiteral("files"))), QStringList{"order.cfg"});
        if (throughLink)
            QVERIFY(QFileInfo(link).isSymLink());
    }

    // A call of the save through a copy that fails before the rename fails the save with the
    // system's reason, leaves the previous file and takes the copy away, its handle closed.
    // Past the rename the file holds the new contents, and a folder that cannot be synced is no
    // failure; nor is a file system that cannot sync at all.
    void failedCallKeepsThePreviousFile_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("made");
        const QStringList failedWrite{"create keep.cfg.tarvex-save",
                                      "write keep.cfg.tarvex-save 4096",
                                      "close keep.cfg.tarvex-save"};
        const QStringList wholeCopy{
            "create keep.cfg.tarvex-save",     "write keep.cfg.tarvex-save 4096",
            "write keep.cfg.tarvex-save 4096", "write keep.cfg.tarvex-save 487",
            "sync keep.cfg.tarvex-save",       "close keep.cfg.tarvex-save"};
        const QStringList renamed = wholeCopy + QStringList{"rename keep.cfg.tarvex-save keep.cfg"};
        const QStringList all = renamed + QStringList{"sync folder ."};
        QTest::newRow("write fails") << "write" << EIO << false << failedWrite;
        QTest::newRow("disk full") << "write" << ENOSPC << false << failedWrite;
        QTest::newRow("sync fails") << "sync" << EIO << false << wholeCopy;
        QTest::newRow("close fails") << "close" << EIO << false << wholeCopy;
        QTest::newRow("rename fails") << "rename" << EIO << false << renamed;
#ifdef Q_OS_UNIX
        QTest::newRow("file system cannot sync") << "sync" << EINVAL << true << all;
#endif
        QTest::newRow("folder sync fails") << "sync folder" << EIO << true << all;
    }
    void failedCallKeepsThePreviousFile() {
        QFETCH(QString, failing);
        QFETCH(int, error);
        QFETCH(bool, saved);
        QFETCH(QStringList, made);
        const QString folder = NewFolder();
        const QString path = QDir(folder).filePath(QStringLiteral("keep.cfg"));
        const QByteArray previous = RandomBytes(kImageBytes, 25);
        WriteAll(path, previous);
        const QByteArray next = RandomBytes(kImageBytes, 26);

        WatchedCalls calls(folder);
        calls.Failing = failing;
        calls.Error = error;
        const FileReplaceResult result = ReplaceFileContents(path, next, calls);
        QCOMPARE(calls.Made, made);
        QVERIFY(calls.AllClosed());
        QCOMPARE(Entries(folder), QStringList{"keep.cfg"});
        if (saved) {
            QVERIFY2(result.Written, qPrintable(result.Reason));
            QVERIFY(result.Reason.isEmpty());
            QCOMPARE(ReadAll(path).toHex(), next.toHex());
        } else {
            QVERIFY(!result.Written);
            QVERIFY2(result.Reason.contains(path), qPrintable(result.Reason));
            QVERIFY2(result.Reason.contains(QString::fromLocal8Bit(std::strerror(error))),
                     qPrintable(result.Reason));
            QCOMPARE(ReadAll(path).toHex(), previous.toHex());
        }
    }

    // A name of 244 .. 255 bytes leaves no room for ".tarvex-save" behind it; the copy then goes
    // under a short name, so the save is still all or nothing.
    void longNamesAreReplacedWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("243 bytes, the copy's name just fits") << NameOfBytes(243);
        QTest::newRow("244 bytes") << NameOfBytes(244);
        QTest::newRow("250 bytes") << NameOfBytes(250);
        QTest::newRow("255 bytes") << NameOfBytes(255);
        // 86 characters, 250 bytes: the file system counts bytes.
        QTest::newRow("250 bytes of Chinese")
            << QString(82, QChar(0x4E2D)) + QStringLiteral(".cfg");
    }
    void longNamesAreReplacedWhole() {
#ifdef Q_OS_UNIX
        QFETCH(QString, name);
        QVERIFY(QFile::encodeName(name).size() <= kLongestName);
        const QString folder = NewFolder();
        const QString path = QDir(folder).filePath(name);
        const QByteArray previous = RandomBytes(kImageBytes, 11);
        WriteAll(path, previous);
        const ino_t before = Inode(path);

        FileReplaceResult full;
        {
            const FileSizeLimit limit{4096};
            QVERIFY(limit.Valid());
            full = ReplaceFileContents(path, RandomBytes(kImageBytes, 12));
        }
        QVERIFY(!full.Written);
        QVERIFY(!full.Reason.isEmpty());
        QCOMPARE(ReadAll(path).toHex(), previous.toHex());
        QCOMPARE(Inode(path), before);
        QCOMPARE(Entries(folder), QStringList{name});

        const QByteArray next = RandomBytes(kImageBytes, 13);
        const FileReplaceResult written = ReplaceFileContents(path, next);
        QVERIFY2(written.Written, qPrintable(written.Reason));
        QCOMPARE(ReadAll(path).toHex(), next.toHex());
        // Another file took its place: the previous one was never opened for writing.
        QVERIFY(Inode(path) != before);
        QCOMPARE(Entries(folder), QStringList{name});
#else
        QSKIP("file size limits are a Unix thing");
#endif
    }

    // The copy of a long name is a hidden one in the same folder, short enough for any name,
    // the same for every save of the file and another for another file.
    void copyOfALongNameHasAShortHiddenName() {
        const QString folder = NewFolder();
        const QString shortPath = QDir(folder).filePath(NameOfBytes(243));
        QCOMPARE(StagingPathFor(shortPath),
                 QDir(folder).filePath(NameOfBytes(243) + QStringLiteral(".tarvex-save")));
        const QString longPath = QDir(folder).filePath(NameOfBytes(250));
        const QFileInfo copy(StagingPathFor(longPath));
        QCOMPARE(copy.absolutePath(), QFileInfo(folder).absoluteFilePath());
        QVERIFY(copy.fileName().startsWith(QStringLiteral(".tarvex-save-")));
        QVERIFY(QFile::encodeName(copy.fileName()).size() <= 64);
        QCOMPARE(StagingPathFor(longPath), copy.filePath());
        QVERIFY(StagingPathFor(QDir(folder).filePath(NameOfBytes(251))) != copy.filePath());
    }

    // What an interrupted save of a long name left under the short name goes with the next
    // save; the user's own hidden files stay.
    void leftoverUnderTheShortNameIsRemoved() {
        const QString folder = NewFolder();
        const QString name = NameOfBytes(250);
        const QString path = QDir(folder).filePath(name);
        WriteAll(path, QByteArray(kImageBytes, 'o'));
        WriteAll(StagingPathFor(path), QByteArray(4096, 'h'));
        WriteAll(QDir(folder).filePath(QStringLiteral(".tarvex-notes")), "mine");
        const QByteArray next = RandomBytes(kImageBytes, 14);
        const FileReplaceResult result = ReplaceFileContents(path, next);
        QVERIFY2(result.Written, qPrintable(result.Reason));
        QCOMPARE(ReadAll(path).toHex(), next.toHex());
        QCOMPARE(Entries(folder), (QStringList{".tarvex-notes", name}));
    }

    // Only a plain file under the copy's name is what an interrupted save leaves. Anything else
    // there belongs to someone else: it stays as it is, and so does the file, and the save fails.
    void copyNameTakenByAnythingElseFails_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty folder") << "folder";
        QTest::newRow("folder with a file in it") << "full folder";
        QTest::newRow("link to another file") << "link";
        QTest::newRow("link to nothing") << "dangling link";
        QTest::newRow("pipe") << "pipe";
    }
    void copyNameTakenByAnythingElseFails() {
#ifdef Q_OS_UNIX
        QFETCH(QString, kind);
        const QString folder = NewFolder();
        const QDir dir(folder);
        const QString path = dir.filePath(QStringLiteral("taken.cfg"));
        const QString taken = dir.filePath(QStringLiteral("taken.cfg.tarvex-save"));
        const QByteArray previous = RandomBytes(kImageBytes, 15);
        WriteAll(path, previous);
        mode_t kindBefore = 0;
        if (kind == QLatin1String("folder") || kind == QLatin1String("full folder")) {
            QVERIFY(QDir().mkpath(taken));
            if (kind == QLatin1String("full folder"))
                WriteAll(QDir(taken).filePath(QStringLiteral("inside")), "kept");
            kindBefore = S_IFDIR;
        } else if (kind == QLatin1String("link")) {
            WriteAll(dir.filePath(QStringLiteral("other")), "other's");
            QVERIFY(QFile::link(QStringLiteral("other"), taken));
            kindBefore = S_IFLNK;
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(QStringLiteral("nowhere"), taken));
            kindBefore = S_IFLNK;
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(taken).constData(), 0600), 0);
            kindBefore = S_IFIFO;
        }
        const ino_t before = Inode(path);
        const QStringList entries = Entries(folder);

        const FileReplaceResult result = ReplaceFileContents(path, RandomBytes(kImageBytes, 16));
        QVERIFY(!result.Written);
        QVERIFY2(result.Reason.contains(QStringLiteral("taken.cfg.tarvex-save")),
                 qPrintable(result.Reason));
        QCOMPARE(ReadAll(path).toHex(), previous.toHex());
        QCOMPARE(Inode(path), before);
        QCOMPARE(Kind(taken), kindBefore);
        QCOMPARE(Entries(folder), entries);
        if (kind == QLatin1String("full folder"))
            QCOMPARE(ReadAll(QDir(taken).filePath(QStringLiteral("inside"))), QByteArray("kept"));
        if (kind == QLatin1String("link"))
            QCOMPARE(ReadAll(dir.filePath(QStringLiteral("other"))), QByteArray("other's"));
#else
        QSKIP("links and pipes are a Unix thing here");
#endif
    }

    // A folder that takes no new files gets the file written in place. When the new contents do
    // not fit (a limit on the size of files), the old ones are written back, whatever their
    // length. A leftover copy that such a folder will not let go of stays.
    // Root may write anywhere: the save runs with the rights of an ordinary user.
    void readOnlyFolderWritesInPlace_data() {
        QTest::addColumn<int>("previousBytes");
        QTest::addColumn<int>("limit"); // bytes a file may have; -1 for no limit
        QTest::addColumn<bool>("leftover");
        QTest::newRow("shorter file replaced") << 100 << -1 << false;
        QTest::newRow("longer file cut to the new length") << 20000 << -1 << false;
        QTest::newRow("leftover copy that cannot go") << 100 << -1 << true;
        QTest::newRow("nothing fits, 100 bytes kept") << 100 << 0 << false;
        QTest::newRow("4096 bytes fit, 100 bytes kept") << 100 << 4096 << false;
        QTest::newRow("4096 bytes fit, 8679 bytes kept") << kImageBytes << 4096 << false;
        QTest::newRow("8192 bytes fit, 20000 bytes kept") << 20000 << 8192 << false;
    }
    void readOnlyFolderWritesInPlace() {
#ifdef Q_OS_UNIX
        QFETCH(int, previousBytes);
        QFETCH(int, limit);
        QFETCH(bool, leftover);
        const QString folder = NewFolder();
        const QString path = QDir(folder).filePath(QStringLiteral("ro.cfg"));
        const QByteArray previous = RandomBytes(previousBytes, 17);
        WriteAll(path, previous);
        QStringList entries{QStringLiteral("ro.cfg")};
        if (leftover) {
            WriteAll(path + QStringLiteral(".tarvex-save"), "half");
            entries << QStringLiteral("ro.cfg.tarvex-save");
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(0x6666)));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x5555)));
        QVERIFY(QFile::setPermissions(dir_.path(), QFileDevice::Permissions(0x7755)));
        const ino_t before = Inode(path);

        const QByteArray next = RandomBytes(kImageBytes, 18);
        FileReplaceResult result;
        {
            const OrdinaryUser user;
            QVERIFY(user.Valid());
            if (limit >= 0) {
                const FileSizeLimit sizeLimit{rlim_t(limit)};
                QVERIFY(sizeLimit.Valid());
                result = ReplaceFileContents(path, next);
            } else {
                result = ReplaceFileContents(path, next);
            }
        }
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
        QCOMPARE(Inode(path), before);
        QCOMPARE(Entries(folder), entries);
        if (limit < 0) {
            QVERIFY2(result.Written, qPrintable(result.Reason));
            QCOMPARE(ReadAll(path).toHex(), next.toHex());
        } else {
            QVERIFY(!result.Written);
            QVERIFY(!result.Reason.isEmpty());
            QCOMPARE(ReadAll(path).toHex(), previous.toHex());
        }
#else
        QSKIP("folder permissions are a Unix thing here");
#endif
    }

    // The same on a file system that really fills up: a 100-byte file in a read-only folder
    // keeps its 100 bytes, not the 4 or 8 KiB of the new contents that found room.
    void fullDiskInAReadOnlyFolderKeepsTheFile_data() {
        QTest::addColumn<int>("freeKib");
        QTest::newRow("no room but the file's own") << 0;
        QTest::newRow("4 KiB more") << 4;
    }
    void fullDiskInAReadOnlyFolderKeepsTheFile() {
#ifdef Q_OS_UNIX
        QFETCH(int, freeKib);
        const QString folder = NewFolder();
        // The previous file takes one page of 4 KiB.
        const SmallFileSystem fileSystem(folder, 4 + freeKib);
        if (!fileSystem.Valid())
            QSKIP("cannot mount a small file system here");
        const QString path = QDir(folder).filePath(QStringLiteral("full.cfg"));
        const QByteArray previous = RandomBytes(100, 19);
        WriteAll(path, previous);
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(0x6666)));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x5555)));
        QVERIFY(QFile::setPermissions(dir_.path(), QFileDevice::Permissions(0x7755)));

        FileReplaceResult result;
        {
            const OrdinaryUser user;
            QVERIFY(user.Valid());
            result = ReplaceFileContents(path, RandomBytes(kImageBytes, 20));
        }
        QVERIFY(!result.Written);
        QVERIFY(!result.Reason.isEmpty());
        QCOMPARE(ReadAll(path).toHex(), previous.toHex());
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("full.cfg")});
#else
        QSKIP("needs a file system that fills up");
#endif
    }

    // A writable folder whose file system has no name left for the copy is full, not read-only:
    // the save fails and the file is not touched.
    void noNameLeftForTheCopyIsNoReasonToWriteInPlace() {
#ifdef Q_OS_UNIX
        const QString folder = NewFolder();
        // One inode for the folder, one for the file.
        const SmallFileSystem fileSystem(folder, QByteArray("nr_inodes=2"));
        if (!fileSystem.Valid())
            QSKIP("cannot mount a small file system here");
        const QString path = QDir(folder).filePath(QStringLiteral("names.cfg"));
        const QByteArray previous = RandomBytes(kImageBytes, 21);
        WriteAll(path, previous);
        const ino_t before = Inode(path);
        const FileReplaceResult result = ReplaceFileContents(path, RandomBytes(kImageBytes, 22));
        QVERIFY(!result.Written);
        QVERIFY(!result.Reason.isEmpty());
        QCOMPARE(ReadAll(path).toHex(), previous.toHex());
        QCOMPARE(Inode(path), before);
#else
        QSKIP("needs a file system that runs out of names");
#endif
    }
};

QTEST_GUILESS_MAIN(TestFileReplace)
#include "tst_file_replace.moc"
