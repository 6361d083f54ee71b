#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include "model/ModuleRecord.h"

// Every field of a record, flat and in record order, named as `config show` names it
// ("ModelName", "InfoReserved[2]", "Channels[3].Gain", "Channels[3].NoOperateGain[1]"), for
// comparing two records field by field.
struct RecordField {
    enum class Kind {
        Identity, // which module it is: ComPort, CardNumber, SerialNumber
        Other,
    };
    QString Name;
    QString Text;    // as a line shows it
    QJsonValue Json; // as JSON shows it
    Kind FieldKind = Kind::Other;
    // The send of everything writes it to the module: the channel block, non-operate and
    // calibration values of the channels in use, as the record's model lays them out.
    bool Sent = false;
};

QList<RecordField> RecordFields(const ModuleRecord& record);
