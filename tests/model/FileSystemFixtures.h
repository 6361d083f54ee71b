#pragma once

// Files and file systems that misbehave on purpose, for the tests of saving: a small file system
// that fills up, a limit on the size of files, and a user who is not root.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray RandomBytes(int size, quint32 seed) {
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

inline QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A file system of its own with a few KiB of room, so that a save really runs out of space.
// Mounting needs privileges that a build machine may not grant; Valid() says whether it worked.
class SmallFileSystem {
public:
    SmallFileSystem(const QString& folder, int kib)
        : SmallFileSystem(folder, "size=" + QByteArray::number(kib) + "k") {}
    // With the tmpfs options given, "nr_inodes=3" for one that runs out of names.
    SmallFileSystem(const QString& folder, const QByteArray& options) : folder_(folder) {
#ifdef Q_OS_LINUX
        mounted_ = ::mount("tarvex-test", QFile::encodeName(folder).constData(), "tmpfs", 0,
                           options.constData()) == 0;
#else
        Q_UNUSED(options);
#endif
    }
    ~SmallFileSystem() {
#ifdef Q_OS_LINUX
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
#endif
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool Valid() const {
        return mounted_;
    }

private:
    QString folder_;
    bool mounted_ = false;
};

#ifdef Q_OS_UNIX
// Files of this process cannot grow past the limit while it lives: a write past it fails as a
// full disk does, on any Unix and without privileges.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        valid_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Valid() const { return valid_; }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
    bool valid_ = false;
};

// While it lives, the checks of file permissions are those of an ordinary user, also when the
// test runs as root (who may write anywhere).
class OrdinaryUser {
public:
    OrdinaryUser() {
        if (::geteuid() != 0) {
            valid_ = true;
            return;
        }
        valid_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        switched_ = true;
    }
    ~OrdinaryUser() {
        if (switched_) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    bool Valid() const { return valid_; }

private:
    static constexpr uid_t kNobody = 65534;
    bool valid_ = false;
    bool switched_ = false;
};
#endif
