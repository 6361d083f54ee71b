#include "cli/JsonText.h"

#include <cmath>

#include <QJsonDocument>

#include "cli/ValueText.h"

QJsonValue JsonFloat(float value) {
    if (!std::isfinite(value))
        return QJsonValue(QJsonValue::Null);
    // The double nearest the float's shortest text: QJsonDocument writes it back as that text,
    // where the float widened to a double would show all its binary digits (0.1 as
    // 0.10000000149011612).
    return FloatText(value).toDouble();
}

QString JsonDocumentText(QJsonObject members) {
    members.insert(QStringLiteral("FormatVersion"), kJsonFormatVersion);
    return QString::fromUtf8(QJsonDocument(members).toJson(QJsonDocument::Indented));
}

QString JsonLineText(QJsonObject members) {
    members.insert(QStringLiteral("FormatVersion"), kJsonFormatVersion);
    return QString::fromUtf8(QJsonDocument(members).toJson(QJsonDocument::Compact)) +
           QLatin1Char('\n');
}
