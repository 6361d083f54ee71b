#pragma once

#include <QString>
#include <QStringList>

#include "model/ModuleRecord.h"

// Display texts of a channel's coded settings, read under the record's option codes. Each takes
// the channel index 0..16; any other index gives the unrecognised text. None changes the record.

QString ExcitationText(const ModuleRecord& record, int channel, int language);
QString BalanceText(const ModuleRecord& record, int channel, int language);
QString CouplingText(const ModuleRecord& record, int channel, int language);
QString GainText(const ModuleRecord& record, int channel, int language);
QString CutOffText(const ModuleRecord& record, int channel, int language);
QString HoldText(const ModuleRecord& record, int channel, int language);
QString ZeroAdjustText(const ModuleRecord& record, int channel, int language);
QString GainAdjustText(const ModuleRecord& record, int channel, int language);
QString IntegralText(const ModuleRecord& record, int channel, int language);
QString BridgeTypeText(const ModuleRecord& record, int channel, int language);
QString GaugeFactorText(const ModuleRecord& record, int channel, int language);
QString SensitivityText(const ModuleRecord& record, int channel, int language);
QString MaxRangeText(const ModuleRecord& record, int channel, int language);
QString UnitText(const ModuleRecord& record, int channel, int language);
QString ObjectTypeText(const ModuleRecord& record, int channel, int language);

// The text of an option kind without programmable setting, and of an unrecognised value.
QString NoSetupText(int language);
QString UnrecognisedText(int language);

// The gains that a channel's Gain index selects from under a GainType 1..7; empty otherwise.
QStringList GainList(int gainType);
