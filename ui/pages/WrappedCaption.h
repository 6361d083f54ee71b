#pragma once

#include <QLabel>

// A caption of a set width whose text wraps: it asks for the height of its lines at that width,
// whatever its text and font, so that a long caption in a large font is not cut. A word that
// does not fit the width widens the caption to it, since a label breaks lines only between
// words (and between the characters of Chinese text). It asks its layout for no
// height-for-width, which would make a page stack measure every page by the one that holds it.
class WrappedCaption : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The width the caption takes while its words fit it.
    void SetWidth(int width);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int Width() const;
    int LinesHeight() const;
    int WidestUnbreakable() const;

    int width_ = -1;
};
