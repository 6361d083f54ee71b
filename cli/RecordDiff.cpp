/*
 * Compares two records through the flat lists of RecordFields, pairing the entries by position and
 * not by name. Fields that pass the scope and differ become FieldDifference values, which the
 * other functions turn into lines, one joined text or JSON.
 */
#include "cli/RecordDiff.h"

#include <QJsonObject>

#include "cli/RecordFields.h"

QList<FieldDifference> RecordDifferences(const ModuleRecord& a, const ModuleRecord& b,
                                         DiffScope scope) {
    // Both lists have the same fields in the same order, whatever the records hold.
    const QList<RecordField> left = RecordFields(a);
    const QList<RecordField> right = RecordFields(b);
    QList<FieldDifference> differences;
    for (qsizetype i = 0; i < left.size() && i < right.size(); ++i) {
        const RecordField& field = left[i];
        if (scope == DiffScope::WithoutIdentity && field.FieldKind == RecordField::Kind::Identity)
            continue;
        // The mark is that of `a` alone. If `a` has 4 channels in use and `b` has 8, Channels[4]
        // and later are skipped.
        if (scope == DiffScope::Sent && !field.Sent)
            continue;
        // One differing form is enough, so a change that only the text or only the JSON shows is
        // still reported.
        if (field.Json == right[i].Json && field.Text == right[i].Text)
            continue;
        differences.append({field.Name, field.Text, right[i].Text, field.Json, right[i].Json});
    }
    return differences;
}

QString DifferenceLines(const QList<FieldDifference>& differences) {
    QString text;
    for (const FieldDifference& d : differences)
        text += QStringLiteral("%1: %2 -> %3\n").arg(d.Field, d.A, d.B);
    return text;
}

QString DifferencesInline(const QList<FieldDifference>& differences) {
    QStringList parts;
    // No separator follows the last part, and an empty list gives an empty text.
    for (const FieldDifference& d : differences)
        parts << QStringLiteral("%1: %2 -> %3").arg(d.Field, d.A, d.B);
    return parts.join(QStringLiteral("; "));
}

QJsonArray DifferenceObjects(const QList<FieldDifference>& differences) {
    QJsonArray objects;
    for (const FieldDifference& d : differences)
        objects.append(QJsonObject{{QStringLiteral("Field"), d.Field},
                                   {QStringLiteral("A"), d.JsonA},
                                   {QStringLiteral("B"), d.JsonB}});
    return objects;
}
