#pragma once

#include <QString>

#include "model/ModuleRecord.h"

// The record as one JSON object, keys in field order, named as the fields are named.
QString RecordJson(const ModuleRecord& record);
