#pragma once

#include <QString>

#include "model/ModuleRecord.h"

// Why the settings of `file` must not go to `module`: the module is of another model (its type
// code as its information block reports it). Empty when the models agree.
QString ModelMismatch(const ModuleRecord& module, const ModuleRecord& file);
