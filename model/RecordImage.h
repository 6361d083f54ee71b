#pragma once

#include <QByteArray>

#include "model/ModuleRecord.h"

constexpr int kRecordImageBytes = 8716;
constexpr int kConfigFileBytes = 8679; // the file holds the image up to here
constexpr int kRecordHeaderBytes = 80;
constexpr int kChannelImageBytes = 508;

// The fixed byte layout of a record: every field at its offset, little-endian, f32 in IEEE 754.
// Alignment and reserved bytes come from the record, so an image read from a file converts back
// to the same bytes.
QByteArray RecordToImage(const ModuleRecord& record);

// Overwrites every field of the record from the image. Any bytes are accepted; an image shorter
// than kRecordImageBytes is read as if it were padded with zeros.
void ImageToRecord(const QByteArray& image, ModuleRecord& record);
