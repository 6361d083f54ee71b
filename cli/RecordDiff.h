#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include "model/ModuleRecord.h"

// Two records compared field by field (RecordFields): the fields whose values differ, in record
// order, with both values.
struct FieldDifference {
    QString Field;
    QString A; // as a line shows it
    QString B;
    QJsonValue JsonA; // as JSON shows it
    QJsonValue JsonB;
};

enum class DiffScope {
    AllFields,
    WithoutIdentity, // ComPort, CardNumber and SerialNumber left out
    Sent,            // only what the send of everything writes, as `a`'s model lays it out
};

QList<FieldDifference> RecordDifferences(const ModuleRecord& a, const ModuleRecord& b,
                                         DiffScope scope);

// "Channels[3].Gain: 2 -> 5", one line each.
QString DifferenceLines(const QList<FieldDifference>& differences);
// The same joined by "; " for a line that holds several.
QString DifferencesInline(const QList<FieldDifference>& differences);
// [{"Field": "Channels[3].Gain", "A": 2, "B": 5}, ...]
QJsonArray DifferenceObjects(const QList<FieldDifference>& differences);
