#pragma once

#include <QString>

#include "model/LanguageText.h"

// The captions of the frame log dock.
namespace FrameLogTexts {

inline constexpr LanguageText MnuView{"视图(&V)", "&View"};
inline constexpr LanguageText MnuView_FrameLog{"帧记录(&F)", "&Frame log"};
inline constexpr LanguageText DockTitle{"帧记录", "Frame log"};
inline constexpr LanguageText Clear{"清除", "Clear"};
// Asked when the suffix the CSV filter adds names a file that is there already: the dialog
// asked about the name as typed, not about this one.
inline constexpr LanguageText ReplaceFile{"%1 已存在。要替换它吗？",
                                          "%1 already exists. Replace it?"};
inline constexpr LanguageText Copy{"复制", "Copy"};
inline constexpr LanguageText Save{"保存...", "Save..."};
inline constexpr LanguageText CardFilter{"卡号(&C)", "&Card"};
inline constexpr LanguageText CardFilterHint{"全部", "all"};
inline constexpr LanguageText SaveTitle{"保存帧记录", "Save frame log"};
inline constexpr LanguageText TextFiles{"文本文件 (*.txt)", "Text files (*.txt)"};
inline constexpr LanguageText CsvFiles{"CSV 文件 (*.csv)", "CSV files (*.csv)"};
inline constexpr LanguageText SaveFailed{"无法写入帧记录文件",
                                         "The frame log could not be written"};

// The status note after Copy.
inline QString CopiedRows(int language, int count) {
    if (language == 1)
        return QString::fromUtf8("已复制%1行。").arg(count);
    return count == 1 ? QStringLiteral("Copied 1 row.")
                      : QStringLiteral("Copied %1 rows.").arg(count);
}

inline constexpr LanguageText HeaderTime{"时间", "Time"};
inline constexpr LanguageText HeaderPort{"串口", "Port"};
inline constexpr LanguageText HeaderCard{"卡号", "Card"};
inline constexpr LanguageText HeaderDirection{"方向", "Direction"};
inline constexpr LanguageText HeaderCommand{"命令/块", "Command/block"};
inline constexpr LanguageText HeaderBytes{"字节", "Bytes"};
inline constexpr LanguageText HeaderVerdict{"结果", "Verdict"};

} // namespace FrameLogTexts
