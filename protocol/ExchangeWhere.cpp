/*
 * Composes the lines that say where an exchange went. ExchangeWhere puts the port first, then the
 * card, and adds a request line only for a framed target. For that line RequestText picks the
 * wording by code, and WhatOfBlock names the part of the record that the block number falls in.
 * Nothing is kept between calls.
 */
#include "protocol/ExchangeWhere.h"

#include <QStringList>

#include "model/ExchangeWhereTexts.h"
#include "protocol/CoreEvents.h"
#include "protocol/Frame.h"

namespace {

QString WhatOfBlock(uint8_t block, UiLanguage language) {
    const RecordPart part = RecordPart::OfBlock(block);
    // Groups count from zero in the record and from one in the text, so Group 0 reads as 1. The
    // chained calls fill the lowest-numbered marker first: the group, then the block.
    const auto group = [&](const LanguageText& text) {
        return text.In(language).arg(part.Group + 1).arg(block);
    };
    switch (part.PartKind) {
    case RecordPart::Kind::Information:
        return ExchangeWhereTexts::Information.In(language).arg(block);
    case RecordPart::Kind::ChannelGroup:
        return group(ExchangeWhereTexts::ChannelGroup);
    case RecordPart::Kind::NoOperateGroup:
        return group(ExchangeWhereTexts::NoOperateGroup);
    case RecordPart::Kind::CalibrationGroup:
        return group(ExchangeWhereTexts::CalibrationGroup);
    case RecordPart::Kind::Whole:
        break;
    }
    return ExchangeWhereTexts::OtherBlock.In(language).arg(block);
}

QString RequestText(uint8_t code, uint8_t block, UiLanguage language) {
    // Both texts go into a single arg call, so a percent marker inside the first is not taken for
    // the place of the second.
    const auto withBlock = [&](const QString& kind) {
        return ExchangeWhereTexts::KindAndBlock.In(language).arg(kind,
                                                                 WhatOfBlock(block, language));
    };
    switch (code) {
    case FrameCode::Balance:
        // The balance frame carries the channels, not a block of the record.
        return ExchangeWhereTexts::Balance.In(language);
    case FrameCode::Beckon:
        return withBlock(ExchangeWhereTexts::Beckon.In(language));
    case FrameCode::Write:
        return withBlock(ExchangeWhereTexts::Write.In(language));
    case FrameCode::Read:
        return withBlock(ExchangeWhereTexts::Read.In(language));
    default:
        // An unlisted code is shown as two hex digits, zero-padded: 10 gives 0x0a.
        return withBlock(QStringLiteral("0x%1").arg(code, 2, 16, QLatin1Char('0')));
    }
}

} // namespace

QString ExchangeWhere(const ExchangeTarget& target, UiLanguage language) {
    QStringList lines{ExchangeWhereTexts::Port.In(language).arg(target.PortName),
                      ExchangeWhereTexts::Card.In(language).arg(target.Card)};
    // Code and Block are read only here, so an unframed target may leave them at their defaults.
    if (target.Framed)
        lines << ExchangeWhereTexts::Request.In(language).arg(
            RequestText(target.Code, target.Block, language));
    return lines.join(QLatin1Char('\n'));
}
