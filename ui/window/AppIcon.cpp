#include "ui/window/AppIcon.h"

QIcon AppIcon() {
    // Each size is drawn by the renderer from the vector picture rather than scaled by Qt, so
    // the small ones keep their strokes on whole pixels.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tarvex-%1.png").arg(size), QSize(size, size));
    return icon;
}
