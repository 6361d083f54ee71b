#pragma once

// The column numbers of the channel grid. They are the contract between the grid's build, its
// editors and the gain reference: every rule refers to a column by number, shown or hidden.
namespace ChannelColumn {

constexpr int Label = 0;
constexpr int Excitation = 1;
constexpr int Balance = 2;
constexpr int AutoBalance = 3;
constexpr int Coupling = 4;
constexpr int Gain = 5;
constexpr int CutOff = 6;
constexpr int Hold = 7;
constexpr int ZeroAdjust = 8;
constexpr int GainAdjust = 9;
constexpr int Integral = 10;
constexpr int BridgeType = 11;
constexpr int GaugeFactor = 12;
constexpr int Sensitivity = 13;
constexpr int MaxRange = 14;
constexpr int Unit = 15;
constexpr int ObjectType = 16;

constexpr int Count = 17;

} // namespace ChannelColumn
