#pragma once

#include <QString>
#include <QStringList>

#include "model/ModuleRecord.h"
#include "model/UiLanguage.h"

// Display texts of a channel's coded settings, read under the record's option codes. Each takes
// the channel index 0..16; any other index gives the unrecognised text. None changes the record.

QString ExcitationText(const ModuleRecord& record, int channel, UiLanguage language);
QString BalanceText(const ModuleRecord& record, int channel, UiLanguage language);
QString CouplingText(const ModuleRecord& record, int channel, UiLanguage language);
QString GainText(const ModuleRecord& record, int channel, UiLanguage language);
QString CutOffText(const ModuleRecord& record, int channel, UiLanguage language);
QString HoldText(const ModuleRecord& record, int channel, UiLanguage language);
QString ZeroAdjustText(const ModuleRecord& record, int channel, UiLanguage language);
QString GainAdjustText(const ModuleRecord& record, int channel, UiLanguage language);
QString IntegralText(const ModuleRecord& record, int channel, UiLanguage language);
QString BridgeTypeText(const ModuleRecord& record, int channel, UiLanguage language);
QString GaugeFactorText(const ModuleRecord& record, int channel, UiLanguage language);
QString SensitivityText(const ModuleRecord& record, int channel, UiLanguage language);
QString MaxRangeText(const ModuleRecord& record, int channel, UiLanguage language);
QString UnitText(const ModuleRecord& record, int channel, UiLanguage language);
QString ObjectTypeText(const ModuleRecord& record, int channel, UiLanguage language);

// The text of an option kind without programmable setting, and of an unrecognised value.
QString NoSetupText(UiLanguage language);
QString UnrecognisedText(UiLanguage language);

// The gains that a channel's Gain index selects from under a GainType 1..7; empty otherwise.
QStringList GainList(int gainType);
