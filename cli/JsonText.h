#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Every JSON document the tool writes is an object that says which shape it has: a reader
// checks "FormatVersion" before it reads the keys. The keys of a version stay; a new key may
// join them, and a change to one makes a new version.
inline constexpr int kJsonFormatVersion = 1;

// A stored float as a JSON number, as short as it reads back; null for NaN and the infinities,
// which JSON cannot hold.
QJsonValue JsonFloat(float value);
// An output document: `members` and "FormatVersion", indented by QJsonDocument, with its
// closing newline.
QString JsonDocumentText(QJsonObject members);
// One line of a JSON-lines file: `members` and "FormatVersion", compact, with its newline.
QString JsonLineText(QJsonObject members);
