#include "ui/pages/WrappedCaption.h"

#include <algorithm>

#include <QFontMetrics>

namespace {

// Chinese, Japanese and Korean text may break between any two of its characters.
bool BreaksAnywhere(QChar c) {
    return c.unicode() >= 0x2E80;
}

} // namespace

void WrappedCaption::SetWidth(int width) {
    width_ = width;
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
    updateGeometry();
}

int WrappedCaption::WidestUnbreakable() const {
    const QFontMetrics metrics(font());
    const QString shown = text();
    int widest = 0;
    qsizetype start = 0;
    const auto measure = [&](qsizetype from, qsizetype to) {
        if (to <= from)
            return;
        const QString word = shown.mid(from, to - from);
        widest = std::max(widest, metrics.horizontalAdvance(word));
    };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (c.isSpace() || BreaksAnywhere(c)) {
            measure(start, i);
            if (BreaksAnywhere(c))
                measure(i, i + 1);
            start = i + 1;
        }
    }
    measure(start, shown.size());
    // The lines as the label lays them out at that width may still reach a little past it.
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, widest, 1 << 16),
                                               int(alignment()) | Qt::TextWordWrap, shown);
    widest = std::max(widest, laidOut.width());
    const QMargins margins = contentsMargins();
    return widest + margins.left() + margins.right() + 2 * margin() + std::max(0, indent());
}

int WrappedCaption::Width() const {
    // Before a width is set, the width the caption was fixed to or has been given.
    if (width_ < 0)
        return minimumWidth() == maximumWidth() ? maximumWidth() : width();
    return std::max(width_, WidestUnbreakable());
}

int WrappedCaption::LinesHeight() const {
    return heightForWidth(Width());
}

QSize WrappedCaption::minimumSizeHint() const {
    const QSize hint = QLabel::minimumSizeHint();
    const int width = width_ < 0 ? hint.width() : Width();
    return {width, std::max(hint.height(), LinesHeight())};
}

QSize WrappedCaption::sizeHint() const {
    const QSize hint = QLabel::sizeHint();
    const int width = width_ < 0 ? hint.width() : Width();
    return {width, std::max(hint.height(), LinesHeight())};
}
