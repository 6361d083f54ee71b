// Runs a fuzz target over the files of its corpus folders, as an ordinary test in every build:
// the committed seeds and every finding's regression case keep holding without libFuzzer.
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fuzz/FuzzTarget.h"

int main(int argc, char** argv) {
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo where(QString::fromLocal8Bit(argv[i]));
        QStringList files;
        if (!where.exists())
            continue; // a target without regression cases yet
        if (where.isDir()) {
            const QDir dir(where.filePath());
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
                files.append(dir.filePath(name));
        } else {
            files.append(where.filePath());
        }
        for (const QString& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            std::fprintf(stderr, "%s\n", qPrintable(QFileInfo(path).fileName()));
            FuzzOne(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
            ++inputs;
        }
    }
    std::printf("%d inputs replayed\n", inputs);
    return inputs > 0 ? 0 : 1;
}
