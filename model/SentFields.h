#pragma once

#include <cstdint>

#include "model/ModuleRecord.h"

// The settings of a record that the exchanges carry between the program and a module, one by
// one: the module information of the information page, the nine settings of each channel, and
// the non-operate and calibration tables as far as their blocks carry them. Addressing (port,
// card number), the gain reference values, which never leave the program, and the bytes that
// only pass through are not among them.

// The fields of the information page, in its reading order.
enum class InfoField : uint8_t {
    TypeCode,
    SerialNumber,
    Version,
    BalanceType,
    ExcitationType,
    ACType,
    FilterType,
    HoldType,
    ZeroType,
    AdjustType,
    IntegralType,
    GainType,
};
constexpr int kInfoFields = 12;

// The settings of one channel that its channel block carries.
enum class ChannelSetting : uint8_t {
    Excitation,
    Balance,
    Coupling,
    Gain,
    CutOff,
    HoldDivision,
    ZeroAdjust,
    GainAdjust,
    Integral,
};
constexpr int kChannelSettings = 9;

// The entries of the tables that the non-operate and calibration blocks carry.
constexpr int kSentNoOperateEntries = 4;
constexpr int kSentCalibrationGains = 11; // eleven on the RX-820, four on the others
constexpr int kSentCalibrationZeros = 4;

struct SentField {
    enum class Kind : uint8_t {
        Info,
        Channel,
        NoOperateZero,
        NoOperateGain,
        CalibrationZero,
        CalibrationGain,
    };
    Kind FieldKind = Kind::Info;
    int Channel = -1; // record index 0..15; -1 for the module information
    int Index = 0;    // the InfoField, the ChannelSetting, or the entry of the table
};

// Calls visit(field, access) for every sent field, where access(record) is the field's value in
// any record, for reading and, given a record that may change, for writing.
template <typename Visit> void ForEachSentField(Visit&& visit) {
    using K = SentField::Kind;
    const auto info = [&visit](InfoField f, auto access) {
        visit(SentField{K::Info, -1, int(f)}, access);
    };
    info(
        InfoField::TypeCode, [](auto& r) -> auto& { return r.TypeCode; });
    info(
        InfoField::SerialNumber, [](auto& r) -> auto& { return r.SerialNumber; });
    info(
        InfoField::Version, [](auto& r) -> auto& { return r.Version; });
    info(
        InfoField::BalanceType, [](auto& r) -> auto& { return r.BalanceType; });
    info(
        InfoField::ExcitationType, [](auto& r) -> auto& { return r.ExcitationType; });
    info(
        InfoField::ACType, [](auto& r) -> auto& { return r.ACType; });
    info(
        InfoField::FilterType, [](auto& r) -> auto& { return r.FilterType; });
    info(
        InfoField::HoldType, [](auto& r) -> auto& { return r.HoldType; });
    info(
        InfoField::ZeroType, [](auto& r) -> auto& { return r.ZeroType; });
    info(
        InfoField::AdjustType, [](auto& r) -> auto& { return r.AdjustType; });
    info(
        InfoField::IntegralType, [](auto& r) -> auto& { return r.IntegralType; });
    info(
        InfoField::GainType, [](auto& r) -> auto& { return r.GainType; });

    for (int c = 0; c < kShownChannels; ++c) {
        const size_t at = size_t(c);
        const auto setting = [&visit, c](ChannelSetting s, auto access) {
            visit(SentField{K::Channel, c, int(s)}, access);
        };
        setting(
            ChannelSetting::Excitation, [at](auto& r) -> auto& {
                return r.Channels[at].Excitation;
            });
        setting(
            ChannelSetting::Balance, [at](auto& r) -> auto& { return r.Channels[at].Balance; });
        setting(
            ChannelSetting::Coupling, [at](auto& r) -> auto& { return r.Channels[at].Coupling; });
        setting(
            ChannelSetting::Gain, [at](auto& r) -> auto& { return r.Channels[at].Gain; });
        setting(
            ChannelSetting::CutOff, [at](auto& r) -> auto& { return r.Channels[at].CutOff; });
        setting(
            ChannelSetting::HoldDivision, [at](auto& r) -> auto& {
                return r.Channels[at].HoldDivision;
            });
        setting(
            ChannelSetting::ZeroAdjust, [at](auto& r) -> auto& {
                return r.Channels[at].ZeroAdjust;
            });
        setting(
            ChannelSetting::GainAdjust, [at](auto& r) -> auto& {
                return r.Channels[at].GainAdjust;
            });
        setting(
            ChannelSetting::Integral, [at](auto& r) -> auto& { return r.Channels[at].Integral; });
        for (int i = 0; i < kSentNoOperateEntries; ++i) {
            const size_t e = size_t(i);
            visit(
                SentField{K::NoOperateZero, c, i},
                [ at, e ](auto& r) -> auto& { return r.Channels[at].NoOperateZero[e]; });
            visit(
                SentField{K::NoOperateGain, c, i},
                [ at, e ](auto& r) -> auto& { return r.Channels[at].NoOperateGain[e]; });
        }
        for (int i = 0; i < kSentCalibrationGains; ++i) {
            const size_t e = size_t(i);
            visit(
                SentField{K::CalibrationGain, c, i},
                [ at, e ](auto& r) -> auto& { return r.Channels[at].CalibrationGain[e]; });
        }
        for (int i = 0; i < kSentCalibrationZeros; ++i) {
            const size_t e = size_t(i);
            visit(
                SentField{K::CalibrationZero, c, i},
                [ at, e ](auto& r) -> auto& { return r.Channels[at].CalibrationZero[e]; });
        }
    }
}
