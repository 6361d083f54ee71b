#pragma once

#include <QString>

#include "model/ModuleRecord.h"

// The record in English, one field a line, the channels in a table.
QString RecordListing(const ModuleRecord& record);
