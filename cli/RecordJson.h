#pragma once

#include <QJsonObject>
#include <QString>

#include "model/ModuleRecord.h"

// The record as one JSON object, its keys named as the fields are named.
QJsonObject RecordObject(const ModuleRecord& record);
// The document of `config show --json` and `read --json`: the record's keys and FormatVersion.
QString RecordJson(const ModuleRecord& record);
