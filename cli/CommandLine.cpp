#include "cli/CommandLine.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The bytes as a person can read them back: printable ASCII as it is, the rest as \xNN.
QString Escaped(const QByteArray& bytes) {
    QString text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\')
            text.append(QLatin1Char(c));
        else
            text.append(QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0')));
    }
    return text;
}

} // namespace

CommandLine ReadCommandLine(int argc, char* argv[]) {
    CommandLine line;
#ifdef Q_OS_WIN
    // The 8-bit argv of Windows has lost whatever the code page cannot hold.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    line.Arguments = QCoreApplication::arguments().mid(1);
#else
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString decoded = QFile::decodeName(raw);
        // Qt names files by text; bytes that do not decode would reach a file of another name.
        if (QFile::encodeName(decoded) != raw) {
            line.Error = QStringLiteral("tarvex-cli: \"%1\" is not valid in the encoding of file "
                                        "names here (UTF-8); no file of that name can be used")
                             .arg(Escaped(raw));
            line.Arguments.clear();
            return line;
        }
        line.Arguments.append(decoded);
    }
#endif
    return line;
}
