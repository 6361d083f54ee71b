/*
 * Converts text to GBK bytes and back without a converter, both directions searching one small
 * table, so that an entry added there serves both.
 */
#include "model/GbkFallback.h"

#include <algorithm>
#include <iterator>

namespace {

struct FallbackGlyph {
    char16_t Letter;
    char Bytes[2];
};
constexpr FallbackGlyph kFallbackGlyphs[] = {
    {u'\u03BC', {char(0xA6), char(0xCC)}}, // μ
    {u'\u03B5', {char(0xA6), char(0xC5)}}, // ε
};

} // namespace

QByteArray GbkFallbackEncode(const QString& text) {
    QByteArray bytes;
    // The loop sees UTF-16 units, so a character stored as a surrogate pair gives two question
    // marks.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes.append(char(c.unicode()));
            continue;
        }
        const auto* glyph = std::find_if(std::begin(kFallbackGlyphs), std::end(kFallbackGlyphs),
                                         [c](const FallbackGlyph& g) { return g.Letter == c; });
        if (glyph != std::end(kFallbackGlyphs))
            bytes.append(glyph->Bytes, 2);
        else
            bytes.append('?');
    }
    return bytes;
}

QString GbkFallbackDecode(const QByteArray& bytes) {
    QString text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Where char is signed, a byte such as 0xA6 would be negative and pass for ASCII without
        // this cast.
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            text += QChar(b);
            continue;
        }
        // A pair needs a second byte, so a lead byte at the very end is not looked up.
        const auto* glyph =
            i + 1 < bytes.size()
                ? std::find_if(std::begin(kFallbackGlyphs), std::end(kFallbackGlyphs),
                               [&](const FallbackGlyph& g) {
                                   return g.Bytes[0] == bytes[i] && g.Bytes[1] == bytes[i + 1];
                               })
                : std::end(kFallbackGlyphs);
        if (glyph != std::end(kFallbackGlyphs)) {
            text += QChar(glyph->Letter);
            // The second byte of the pair is used up too.
            ++i;
        } else {
            // Only one byte is used up here: an unlisted pair such as 0xB0 0xA1 gives two U+FFFD.
            text += QChar(0xFFFD);
        }
    }
    return text;
}
