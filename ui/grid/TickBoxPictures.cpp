#include "ui/grid/TickBoxPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 19;

QPixmap BoxPicture(bool ticked) {
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // A 13-pixel box in the lower middle of the picture, as a check box sits beside a text line.
    const QRect box(1, 4, 13, 13);
    painter.fillRect(box, Qt::white);
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (ticked) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(3.5, 10.5);
        tick.lineTo(6.5, 13.5);
        tick.lineTo(11.5, 6.5);
        painter.drawPath(tick);
    }
    return pixmap;
}

} // namespace

QPixmap TickedBoxPicture() {
    return BoxPicture(true);
}

QPixmap EmptyBoxPicture() {
    return BoxPicture(false);
}
