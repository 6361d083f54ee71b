/*
 * Builds the refusal from the first leftover argument alone.
 */
#include "app/LeftoverArguments.h"

QString LeftoverRefusal(const QStringList& leftover) {
    if (leftover.isEmpty())
        return QString();
    const QString& first = leftover.first();
    // A lone "-" is no option: it falls through to the unexpected argument.
    if (first.startsWith(QLatin1Char('-')) && first.size() > 1)
        return QStringLiteral("tarvex: unknown option %1; see tarvex --help").arg(first);
    return QStringLiteral("tarvex: unexpected argument \"%1\"; see tarvex --help").arg(first);
}
