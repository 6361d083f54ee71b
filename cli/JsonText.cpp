#include "cli/JsonText.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>

#include "cli/ValueText.h"

QString JsonString(const QString& text) {
    const QByteArray doc = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(doc.mid(1, doc.size() - 2)); // strip [ ]
}

QString JsonFloat(float value) {
    return std::isfinite(value) ? FloatText(value) : QStringLiteral("null");
}

QString JsonInlineObject(const QList<QPair<QString, QString>>& members) {
    QStringList parts;
    for (const auto& [key, value] : members)
        parts << JsonString(key) + QStringLiteral(": ") + value;
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString JsonArrayLines(const QStringList& items, int indent) {
    if (items.isEmpty())
        return QStringLiteral("[]");
    const QString inner(indent + 2, QLatin1Char(' '));
    return QStringLiteral("[\n") + inner + items.join(QStringLiteral(",\n") + inner) +
           QLatin1Char('\n') + QString(indent, QLatin1Char(' ')) + QLatin1Char(']');
}

QString JsonObjectLines(const QList<QPair<QString, QString>>& members, int indent) {
    const QString inner(indent + 2, QLatin1Char(' '));
    QStringList parts;
    for (const auto& [key, value] : members)
        parts << inner + JsonString(key) + QStringLiteral(": ") + value;
    return QStringLiteral("{\n") + parts.join(QStringLiteral(",\n")) + QLatin1Char('\n') +
           QString(indent, QLatin1Char(' ')) + QLatin1Char('}');
}
