#include "protocol/ExchangeWhere.h"

#include <QStringList>

#include "model/LanguageText.h"
#include "protocol/CoreEvents.h"
#include "protocol/Frame.h"

namespace {

namespace Texts {
inline constexpr LanguageText Port{"串口：%1", "Port: %1"};
inline constexpr LanguageText Card{"卡号：%1", "Card: %1"};
inline constexpr LanguageText Request{"请求：%1", "Request: %1"};
inline constexpr LanguageText Read{"读取", "read"};
inline constexpr LanguageText Write{"写入", "write"};
inline constexpr LanguageText Beckon{"召唤", "beckon"};
inline constexpr LanguageText Balance{"桥路平衡", "bridge balance"};
inline constexpr LanguageText Information{"模块信息（块 %1）", "module information (block %1)"};
// %1 the group (1-based), %2 the block.
inline constexpr LanguageText ChannelGroup{"通道参数第%1组（块 %2）",
                                           "channel parameters, group %1 (block %2)"};
inline constexpr LanguageText NoOperateGroup{"非操作参数第%1组（块 %2）",
                                             "non-operate values, group %1 (block %2)"};
inline constexpr LanguageText CalibrationGroup{"标定参数第%1组（块 %2）",
                                               "calibration values, group %1 (block %2)"};
inline constexpr LanguageText OtherBlock{"块 %1", "block %1"};
} // namespace Texts

QString WhatOfBlock(uint8_t block, int language) {
    const RecordPart part = RecordPart::OfBlock(block);
    const auto group = [&](const LanguageText& text) {
        return text.In(language).arg(part.Group + 1).arg(block);
    };
    switch (part.PartKind) {
    case RecordPart::Kind::Information:
        return Texts::Information.In(language).arg(block);
    case RecordPart::Kind::ChannelGroup:
        return group(Texts::ChannelGroup);
    case RecordPart::Kind::NoOperateGroup:
        return group(Texts::NoOperateGroup);
    case RecordPart::Kind::CalibrationGroup:
        return group(Texts::CalibrationGroup);
    case RecordPart::Kind::Whole:
        break;
    }
    return Texts::OtherBlock.In(language).arg(block);
}

QString RequestText(uint8_t code, uint8_t block, int language) {
    const QString separator = language == 1 ? QString(QChar(0xFF0C)) : QStringLiteral(", ");
    switch (code) {
    case FrameCode::Balance:
        // The balance frame carries the channels, not a block of the record.
        return Texts::Balance.In(language);
    case FrameCode::Beckon:
        return Texts::Beckon.In(language) + separator + WhatOfBlock(block, language);
    case FrameCode::Write:
        return Texts::Write.In(language) + separator + WhatOfBlock(block, language);
    case FrameCode::Read:
        return Texts::Read.In(language) + separator + WhatOfBlock(block, language);
    default:
        return QStringLiteral("0x%1").arg(code, 2, 16, QLatin1Char('0')) + separator +
               WhatOfBlock(block, language);
    }
}

} // namespace

QString ExchangeWhere(const ExchangeTarget& target, int language) {
    QStringList lines{Texts::Port.In(language).arg(target.PortName),
                      Texts::Card.In(language).arg(target.Card)};
    if (target.Framed)
        lines << Texts::Request.In(language).arg(RequestText(target.Code, target.Block, language));
    return lines.join(QLatin1Char('\n'));
}
