#pragma once

#include <QLabel>

// A caption of a fixed width whose text wraps: it asks for the height of its lines at that
// width, whatever its text and font, so that a long caption in a large font is not cut. It
// asks its layout for no height-for-width, which would make a page stack measure every page by
// the one that holds it.
class WrappedCaption : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int LinesHeight() const;
};
