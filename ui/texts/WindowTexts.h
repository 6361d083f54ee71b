/*
 * Supplies the captions, tool tips and menu texts of the main window as compile-time constants, so
 * nothing here runs or changes state. Each LanguageText entry pairs a source text with a
 * disambiguation comment, marked for Qt's translation tools under the context Tarvex; a caller
 * picks the language later through In. Entries with the same source text and the same comment
 * share one translation, also with the other text headers. Words that must translate apart
 * therefore need different comments. The arrays are read by position, so their order is part of
 * their meaning.
 */
#pragma once

#include "model/LanguageText.h"

// The captions of the main window and its dialogs. A LanguageText holds the Chinese design text
// and the English replacement; plain strings stay Chinese in both languages.
namespace WindowTexts {

// Window captions
inline constexpr LanguageText MainWindow{
    QT_TRANSLATE_NOOP3("Tarvex", "Tarvex", "WindowTexts::MainWindow")};

// Operation area
inline constexpr LanguageText Frame6{QT_TRANSLATE_NOOP3("Tarvex", "Order", "")};
inline constexpr LanguageText cmdFrame3Receive{QT_TRANSLATE_NOOP3("Tarvex", "Read", "")};
inline constexpr LanguageText cmdFrame1Send{QT_TRANSLATE_NOOP3("Tarvex", "Send", "")};
// "Balance" is also the text of lblModule10 and of a channel grid header. The comment argument
// keeps the three as separate translations; with it emptied, they would fall together.
inline constexpr LanguageText cmdBalance{
    QT_TRANSLATE_NOOP3("Tarvex", "Balance", "WindowTexts::cmdBalance")};
// Same English as lblModule11, kept apart by the comment so that each can have its own wording in
// translation.
inline constexpr LanguageText cmdFrame3Send{
    QT_TRANSLATE_NOOP3("Tarvex", "Module Index", "WindowTexts::cmdFrame3Send")};
inline constexpr LanguageText Text1{QT_TRANSLATE_NOOP3("Tarvex", "COM Port", "")};
inline constexpr LanguageText lblModule11{
    QT_TRANSLATE_NOOP3("Tarvex", "Module Index", "WindowTexts::lblModule11")};
// The menu's "&Search" is a different source text because of its ampersand, so the two are
// translated separately and a new wording has to be made in both.
inline constexpr LanguageText cmdSearch{QT_TRANSLATE_NOOP3("Tarvex", "Search", "")};
inline constexpr LanguageText cmdBeckon{QT_TRANSLATE_NOOP3("Tarvex", "Beckon", "")};

// Module information page
inline constexpr LanguageText Frame3{QT_TRANSLATE_NOOP3("Tarvex", "Module Information", "")};
inline constexpr LanguageText lblModule1{
    QT_TRANSLATE_NOOP3("Tarvex", "Type", "WindowTexts::lblModule1")};
inline constexpr LanguageText lblModule0{QT_TRANSLATE_NOOP3("Tarvex", "serial num.", "")};
inline constexpr LanguageText lblModule2{QT_TRANSLATE_NOOP3("Tarvex", "Ver.", "")};
inline constexpr LanguageText lblModule10{
    QT_TRANSLATE_NOOP3("Tarvex", "Balance", "WindowTexts::lblModule10")};
inline constexpr LanguageText lblModule3{
    QT_TRANSLATE_NOOP3("Tarvex", "Excitation", "WindowTexts::lblModule3")};
// With an empty comment this shares its translation with the "Coupling" header of the channel
// grid. The same holds for SSH, Zero Adjust, Gain Adjust, Gain and Integral below.
inline constexpr LanguageText lblModule4{QT_TRANSLATE_NOOP3("Tarvex", "Coupling", "")};
inline constexpr LanguageText lblModule6{QT_TRANSLATE_NOOP3("Tarvex", "Filter", "")};
inline constexpr LanguageText lblModule7{QT_TRANSLATE_NOOP3("Tarvex", "SSH", "")};
inline constexpr LanguageText lblModule8{QT_TRANSLATE_NOOP3("Tarvex", "Zero Adjust", "")};
inline constexpr LanguageText lblModule9{QT_TRANSLATE_NOOP3("Tarvex", "Gain Adjust", "")};
// The number in the name is not the position in this list: lblModule5 stands after lblModule9. The
// labels are separate constants and are taken by name.
inline constexpr LanguageText lblModule5{QT_TRANSLATE_NOOP3("Tarvex", "Gain", "")};
inline constexpr LanguageText lblModule12{QT_TRANSLATE_NOOP3("Tarvex", "Integral", "")};
inline constexpr LanguageText cmdModuleInfoReceive{QT_TRANSLATE_NOOP3("Tarvex", "Read Module", "")};
inline constexpr LanguageText cmdModuleInfoSend{QT_TRANSLATE_NOOP3("Tarvex", "Send Module", "")};
// GroupSendCaptions repeats these words after the channel range, so a new wording here has to be
// carried over there by hand.
inline constexpr LanguageText SendStringCaption{QT_TRANSLATE_NOOP3("Tarvex", "Sent Frame", "")};
inline constexpr LanguageText ReturnStringCaption{
    QT_TRANSLATE_NOOP3("Tarvex", "Returned Frame", "")};

// Channel parameter page
inline constexpr LanguageText Frame1{
    QT_TRANSLATE_NOOP3("Tarvex", "Channel Setup", "WindowTexts::Frame1")};
// "Channel Setup" is also the text of Frame1 and of two entries in ChannelGridTexts; four
// different comments make four translations of it.
inline constexpr LanguageText lblCaption{
    QT_TRANSLATE_NOOP3("Tarvex", "Channel Setup", "WindowTexts::lblCaption")};
inline constexpr LanguageText cmdShowGrid{QT_TRANSLATE_NOOP3("Tarvex", "Show Calibration", "")};
inline constexpr LanguageText cmdHideGrid{QT_TRANSLATE_NOOP3("Tarvex", "Hide Calibration", "")};
// Shares one translation with cmdFrame2Receive, as both have the same text and an empty comment.
inline constexpr LanguageText cmdFrame1Receive{QT_TRANSLATE_NOOP3("Tarvex", "Read Page", "")};
// Index i covers channels 4i+1 to 4i+4, so index 1 gives 5-8. Only 0 and 1 are valid, while the
// group tabs below run to 3; a tab index of 2 or 3 would read past the end.
inline constexpr LanguageText cmdSend[2] = {
    {QT_TRANSLATE_NOOP3("Tarvex", "Send Channels 1-4", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Send Channels 5-8", "")}};
// Keeps the order of cmdSend, so that one index names the same four channels in both arrays.
inline constexpr LanguageText cmdReceive[2] = {
    {QT_TRANSLATE_NOOP3("Tarvex", "Read Channels 1-4", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Read Channels 5-8", "")}};

// Non-operate page
inline constexpr LanguageText cmdFrame2Receive{QT_TRANSLATE_NOOP3("Tarvex", "Read Page", "")};
inline constexpr LanguageText cmdFrame2Send{QT_TRANSLATE_NOOP3("Tarvex", "Send Page", "")};

// Captions of the channel group tabs, one per four channels.
inline constexpr LanguageText ChannelGroupTabs[4] = {
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 1-4", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 5-8", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 9-12", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 13-16", "")}};
// The send and return captions over the frame texts of a channel group: its tab's caption with
// the information page's captions of its frame texts.
inline constexpr LanguageText GroupSendCaptions[4] = {
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 1-4 Sent Frame", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 5-8 Sent Frame", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 9-12 Sent Frame", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 13-16 Sent Frame", "")}};
// Goes by the same index as ChannelGroupTabs and GroupSendCaptions: index 2 is channels 9-12 in
// all three. A group added or moved in one has to be added or moved in the others.
inline constexpr LanguageText GroupReturnCaptions[4] = {
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 1-4 Returned Frame", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 5-8 Returned Frame", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 9-12 Returned Frame", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Channels 13-16 Returned Frame", "")}};
// The design text of every channel send label and of non-operate send label 1.
inline constexpr const char* FrameLabelDesignText = "11 22 33 ";

// The page tab strip.
inline constexpr LanguageText PageTabs[3] = {
    {QT_TRANSLATE_NOOP3("Tarvex", "Channel Parameters", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Non-operate Parameters", "")},
    {QT_TRANSLATE_NOOP3("Tarvex", "Module Information", "WindowTexts::PageTabs")}};

// Tool bar tool tips, by button index 1..7 (3 and 6 are separators).
inline constexpr LanguageText ToolTipOpen{
    QT_TRANSLATE_NOOP3("Tarvex", "Open a configuration file", "")};
inline constexpr LanguageText ToolTipSave{
    QT_TRANSLATE_NOOP3("Tarvex", "Save the configuration file", "")};
// Button 4 by the numbering above, since 3 is a separator; the five tips belong to buttons 1, 2,
// 4, 5 and 7.
inline constexpr LanguageText ToolTipRead{
    QT_TRANSLATE_NOOP3("Tarvex", "Read the module's settings", "")};
inline constexpr LanguageText ToolTipSend{
    QT_TRANSLATE_NOOP3("Tarvex", "Send the module's settings", "")};
inline constexpr LanguageText ToolTipHelp{QT_TRANSLATE_NOOP3("Tarvex", "Help", "")};

// Menus
inline constexpr LanguageText MnuFile{QT_TRANSLATE_NOOP3("Tarvex", "&File", "")};
// The ampersand marks the mnemonic, which should be unique within its menu. The File menu's texts
// use O, S, A and X here, and R, N and M in the headers for recent files and network ports.
inline constexpr LanguageText MnuFile_Open{QT_TRANSLATE_NOOP3("Tarvex", "&Open", "")};
inline constexpr LanguageText MnuFile_Save{QT_TRANSLATE_NOOP3("Tarvex", "&Save", "")};
inline constexpr LanguageText MnuFile_SaveAs{QT_TRANSLATE_NOOP3("Tarvex", "Save &As", "")};
inline constexpr LanguageText MnuFile_Exit{QT_TRANSLATE_NOOP3("Tarvex", "E&xit", "")};
inline constexpr LanguageText MnuOperate{QT_TRANSLATE_NOOP3("Tarvex", "&Operate", "")};
inline constexpr LanguageText MnuOperate_Search{QT_TRANSLATE_NOOP3("Tarvex", "&Search", "")};
// S is taken by "&Search", so T serves as the mnemonic and is shown in brackets, as the word has
// no T.
inline constexpr LanguageText MnuOperate_Send{QT_TRANSLATE_NOOP3("Tarvex", "Send(&T)", "")};
inline constexpr LanguageText MnuOperate_Read{QT_TRANSLATE_NOOP3("Tarvex", "&Read", "")};
// The mnemonic is the first a, because B belongs to "&Beckon".
inline constexpr LanguageText MnuOperate_Balance{QT_TRANSLATE_NOOP3("Tarvex", "B&alance", "")};
inline constexpr LanguageText MnuOperate_Beckon{QT_TRANSLATE_NOOP3("Tarvex", "&Beckon", "")};
inline constexpr LanguageText MnuHelp{QT_TRANSLATE_NOOP3("Tarvex", "&Help", "")};
inline constexpr LanguageText MnuHelp_Content{QT_TRANSLATE_NOOP3("Tarvex", "&Content", "")};
inline constexpr LanguageText MnuHelp_About{QT_TRANSLATE_NOOP3("Tarvex", "&About...", "")};

// Message box buttons
inline constexpr LanguageText ButtonOk{QT_TRANSLATE_NOOP3("Tarvex", "OK", "")};
inline constexpr LanguageText ButtonCancel{QT_TRANSLATE_NOOP3("Tarvex", "Cancel", "")};

} // namespace WindowTexts
