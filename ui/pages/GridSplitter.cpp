#include "ui/pages/GridSplitter.h"

#include <QSplitter>

#include "ui/pages/FrameTextView.h"

QSplitter* GridSplitter(const char* name, QWidget* parent) {
    auto* splitter = new QSplitter(Qt::Vertical, parent);
    splitter->setObjectName(QString::fromLatin1(name));
    splitter->setChildrenCollapsible(false);
    return splitter;
}

void ShareGridSplitter(QSplitter& splitter) {
    splitter.setStretchFactor(0, 1);
    splitter.setStretchFactor(1, 0);
    auto* frames = qobject_cast<FrameTextView*>(splitter.widget(1));
    if (!frames)
        return;
    // Frame texts that stand side by side on a wide page need less height; what they give goes
    // to the grid, unless the user has given them more than they needed.
    QObject::connect(frames, &FrameTextView::NeedChanged, &splitter,
                     [&splitter](int before, int now) {
                         const QList<int> sizes = splitter.sizes();
                         if (sizes.size() != 2 || sizes[1] > before)
                             return;
                         splitter.setSizes({sizes[0] + sizes[1] - now, now});
                     });
}
