#pragma once

#include "model/LanguageText.h"

// Why a channel request was not sent: the text of the "Error" message. %1 is the channel number
// as the user counts (1..16), %2 the value that the frame cannot carry.
namespace RequestFaultTexts {

inline constexpr LanguageText CardNumberOutOfRange{
    "卡号%1超出0到255，请求没有发送。",
    "The card number %1 does not lie within 0 .. 255; nothing was sent."};
// %1 is the group index asked for.
inline constexpr LanguageText NoSuchGroup{"通道组%1不存在，请求没有发送。",
                                          "There is no channel group %1; nothing was sent."};
inline constexpr LanguageText BalanceOutOfRange{
    "通道%1的桥平衡值%2超出0到65535，请求没有发送。",
    "Channel %1: the balance value %2 does not lie within 0 .. 65535; nothing was sent."};
inline constexpr LanguageText GainOutOfRange{
    "通道%1的放大倍数序号%2超出0到255，请求没有发送。",
    "Channel %1: the gain index %2 does not lie within 0 .. 255; nothing was sent."};
inline constexpr LanguageText CutOffOutOfRange{
    "通道%1的截止频率值%2超出0到65535，请求没有发送。",
    "Channel %1: the cut-off value %2 does not lie within 0 .. 65535; nothing was sent."};
inline constexpr LanguageText HoldDivisionOutOfRange{
    "通道%1的同步采保分频%2超出0到255，请求没有发送。",
    "Channel %1: the sample-and-hold division %2 does not lie within 0 .. 255; nothing was sent."};
inline constexpr LanguageText ZeroAdjustNegative{
    "通道%1的零点调整值%2不能为负，请求没有发送。",
    "Channel %1: the zero adjustment %2 must not be negative; nothing was sent."};
inline constexpr LanguageText ZeroAdjustOutOfRange{
    "通道%1的零点调整值%2超出0到255，请求没有发送。",
    "Channel %1: the zero adjustment %2 does not lie within 0 .. 255; nothing was sent."};
inline constexpr LanguageText GainAdjustOutOfRange{
    "通道%1的增益调整值%2超出0到65535，请求没有发送。",
    "Channel %1: the gain adjustment %2 does not lie within 0 .. 65535; nothing was sent."};

} // namespace RequestFaultTexts
