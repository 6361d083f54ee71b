#pragma once

#include <QString>
#include <QStringList>

// Pieces of the JSON the tool prints. QJsonObject would sort the keys; the tool writes them in
// the order a person reads them, and only strings go through QJsonDocument for their escaping.

// A JSON string literal, quotes included.
QString JsonString(const QString& text);
// A stored float as a JSON number; null for NaN and the infinities, which JSON cannot hold.
QString JsonFloat(float value);
// {"Key": value, ...} on one line; the values are JSON already.
QString JsonInlineObject(const QList<QPair<QString, QString>>& members);
// {"Key": value, ...} with each member on a line of its own, the object's braces at `indent`.
QString JsonObjectLines(const QList<QPair<QString, QString>>& members, int indent);
// [item, ...] with each item on a line of its own, indented; "[]" when empty.
QString JsonArrayLines(const QStringList& items, int indent);
