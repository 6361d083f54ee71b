#include "cli/BackupNames.h"

namespace {

QString Safe(QString text) {
    for (QChar& c : text) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                           c == QLatin1Char('.') || c == QLatin1Char('-');
        if (!plain)
            c = QLatin1Char('_');
    }
    return text;
}

} // namespace

QString BackupFileName(const QString& portDevice, int card, const QString& model,
                       int serialNumber) {
    // A device under /dev is named by the rest of its path ("ttyUSB0", "pts_3"), any other
    // path (a link of a simulated bus, a serial server's address) by all of it.
    QString port = portDevice;
    if (port.startsWith(QLatin1String("/dev/")))
        port = port.mid(5);
    while (port.startsWith(QLatin1Char('/')))
        port.remove(0, 1);
    port = Safe(port);
    while (port.startsWith(QLatin1Char('.')))
        port.replace(0, 1, QLatin1Char('_'));
    return QStringLiteral("%1-card%2-%3-%4.cfg")
        .arg(port.isEmpty() ? QStringLiteral("port") : port)
        .arg(card)
        .arg(Safe(model.isEmpty() ? QStringLiteral("unknown") : model))
        .arg(serialNumber);
}

bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}
