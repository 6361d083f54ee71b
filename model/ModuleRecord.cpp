/*
 * Converts the 20-byte GBK text fields of a record to and from QString, through Qt's converter or
 * the GbkFallback functions when Qt has none for GBK, and limits the channel count to a usable
 * one.
 */
#include "model/ModuleRecord.h"

#include <algorithm>

#include <QStringDecoder>
#include <QStringEncoder>

#include "model/GbkFallback.h"

namespace {

// Configuration files are portable between systems: text fields are always GBK.
constexpr const char* kTextCodePage = "GBK";

} // namespace

TextField MakeTextField(const QString& text) {
    TextField field;
    field.fill(' ');
    QStringEncoder encoder(kTextCodePage);
    int used = 0;
    // Encode character by character so that a cut never splits a double-byte character.
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is encoded as one character; a high surrogate at the very end of the
        // text goes alone.
        const qsizetype len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(text.mid(i, len)))
                                             : GbkFallbackEncode(text.mid(i, len));
        // With 19 bytes used, a two-byte character would need 21, so the text ends there and the
        // last byte stays a space from the fill.
        if (used + bytes.size() > int(field.size()))
            break;
        std::copy(bytes.begin(), bytes.end(), field.begin() + used);
        used += int(bytes.size());
        i += len;
    }
    return field;
}

QString TextFieldToString(const TextField& field) {
    QStringDecoder decoder(kTextCodePage);
    const QByteArray bytes(field.data(), qsizetype(field.size()));
    if (!decoder.isValid())
        return GbkFallbackDecode(bytes);
    return decoder.decode(bytes);
}

int ChannelsInUse(const ModuleRecord& record) {
    return std::clamp<int>(record.ChannelCount, 0, kShownChannels);
}
