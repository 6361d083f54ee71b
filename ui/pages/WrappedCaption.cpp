#include "ui/pages/WrappedCaption.h"

#include <algorithm>

int WrappedCaption::LinesHeight() const {
    // The width the caption was fixed to, before any layout has given it one.
    const int width = minimumWidth() == maximumWidth() ? maximumWidth() : this->width();
    return heightForWidth(width);
}

QSize WrappedCaption::minimumSizeHint() const {
    const QSize hint = QLabel::minimumSizeHint();
    return {hint.width(), std::max(hint.height(), LinesHeight())};
}

QSize WrappedCaption::sizeHint() const {
    const QSize hint = QLabel::sizeHint();
    return {hint.width(), std::max(hint.height(), LinesHeight())};
}
