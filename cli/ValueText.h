#pragma once

#include <QString>

#include "model/ModuleRecord.h"

// A stored f32 in the shortest plain form that reads back as the same float (2, 0.1, 500000).
QString FloatText(float value);
// A text field decoded, without the padding (spaces, or the zeros of a never-written field).
QString TrimmedFieldText(const TextField& field);
// A text field as the user reads it: decoded, trailing padding dropped, control bytes as \xNN.
QString FieldText(const TextField& field);
