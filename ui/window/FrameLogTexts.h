#pragma once

#include <QString>

#include "model/LanguageText.h"
#include "model/UiLanguage.h"

// The captions of the frame log dock and the texts of its view.
namespace FrameLogTexts {

inline constexpr LanguageText MnuView{QT_TRANSLATE_NOOP3("Tarvex", "&View", "")};
inline constexpr LanguageText MnuView_FrameLog{QT_TRANSLATE_NOOP3("Tarvex", "&Frame log", "")};
inline constexpr LanguageText DockTitle{QT_TRANSLATE_NOOP3("Tarvex", "Frame log", "")};
inline constexpr LanguageText Clear{QT_TRANSLATE_NOOP3("Tarvex", "Clear", "")};
// Asked when the suffix the CSV filter adds names a file that is there already: the dialog
// asked about the name as typed, not about this one.
inline constexpr LanguageText ReplaceFile{
    QT_TRANSLATE_NOOP3("Tarvex", "%1 already exists. Replace it?", "")};
inline constexpr LanguageText Copy{QT_TRANSLATE_NOOP3("Tarvex", "Copy", "")};
inline constexpr LanguageText Save{QT_TRANSLATE_NOOP3("Tarvex", "Save...", "")};
inline constexpr LanguageText CardFilter{QT_TRANSLATE_NOOP3("Tarvex", "&Card", "")};
inline constexpr LanguageText CardFilterHint{QT_TRANSLATE_NOOP3("Tarvex", "all", "")};
inline constexpr LanguageText SaveTitle{QT_TRANSLATE_NOOP3("Tarvex", "Save frame log", "")};
inline constexpr LanguageText TextFiles{QT_TRANSLATE_NOOP3("Tarvex", "Text files (*.txt)", "")};
inline constexpr LanguageText CsvFiles{QT_TRANSLATE_NOOP3("Tarvex", "CSV files (*.csv)", "")};
inline constexpr LanguageText SaveFailed{
    QT_TRANSLATE_NOOP3("Tarvex", "The frame log could not be written", "")};

// The status note after Copy.
inline QString CopiedRows(UiLanguage language, int count) {
    if (count == 1)
        return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Copied 1 row.", "")}.In(language);
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Copied %1 rows.", "")}.In(language).arg(
        count);
}

inline constexpr LanguageText HeaderTime{QT_TRANSLATE_NOOP3("Tarvex", "Time", "")};
inline constexpr LanguageText HeaderPort{QT_TRANSLATE_NOOP3("Tarvex", "Port", "")};
inline constexpr LanguageText HeaderCard{QT_TRANSLATE_NOOP3("Tarvex", "Card", "")};
inline constexpr LanguageText HeaderDirection{QT_TRANSLATE_NOOP3("Tarvex", "Direction", "")};
inline constexpr LanguageText HeaderCommand{QT_TRANSLATE_NOOP3("Tarvex", "Command/block", "")};
inline constexpr LanguageText HeaderBytes{QT_TRANSLATE_NOOP3("Tarvex", "Bytes", "")};
inline constexpr LanguageText HeaderVerdict{QT_TRANSLATE_NOOP3("Tarvex", "Verdict", "")};

// The command and verdict cells of the view. In English they read as the fields of the saved
// log, which stay English in every window (protocol/FrameLogLine.h): scripts read those.
// %1 the block.
inline constexpr LanguageText CommandRead{QT_TRANSLATE_NOOP3("Tarvex", "read block %1", "")};
inline constexpr LanguageText CommandWrite{QT_TRANSLATE_NOOP3("Tarvex", "write block %1", "")};
inline constexpr LanguageText CommandBeckon{QT_TRANSLATE_NOOP3("Tarvex", "beckon block %1", "")};
inline constexpr LanguageText CommandBalance{QT_TRANSLATE_NOOP3("Tarvex", "balance block %1", "")};
// %1 the code as two hex digits, %2 the block.
inline constexpr LanguageText CommandOther{QT_TRANSLATE_NOOP3("Tarvex", "code %1 block %2", "")};
inline constexpr LanguageText VerdictSent{QT_TRANSLATE_NOOP3("Tarvex", "sent", "")};
inline constexpr LanguageText VerdictAccepted{QT_TRANSLATE_NOOP3("Tarvex", "accepted", "")};
inline constexpr LanguageText VerdictNoStart{
    QT_TRANSLATE_NOOP3("Tarvex", "rejected: no start", "")};
inline constexpr LanguageText VerdictShort{QT_TRANSLATE_NOOP3("Tarvex", "rejected: short", "")};
inline constexpr LanguageText VerdictBadChecksum{
    QT_TRANSLATE_NOOP3("Tarvex", "rejected: bad checksum", "")};
inline constexpr LanguageText VerdictWrongCode{
    QT_TRANSLATE_NOOP3("Tarvex", "rejected: wrong code", "")};
inline constexpr LanguageText VerdictWrongBlock{
    QT_TRANSLATE_NOOP3("Tarvex", "rejected: wrong block", "")};
inline constexpr LanguageText VerdictWrongN{QT_TRANSLATE_NOOP3("Tarvex", "rejected: wrong N", "")};
inline constexpr LanguageText VerdictTimedOut{QT_TRANSLATE_NOOP3("Tarvex", "time-out", "")};
inline constexpr LanguageText VerdictIgnoredBlock{
    QT_TRANSLATE_NOOP3("Tarvex", "ignored: another block", "")};
inline constexpr LanguageText VerdictIgnoredCard{
    QT_TRANSLATE_NOOP3("Tarvex", "ignored: another card", "")};
inline constexpr LanguageText VerdictIgnoredRequest{
    QT_TRANSLATE_NOOP3("Tarvex", "ignored: another request's answer", "")};

} // namespace FrameLogTexts
