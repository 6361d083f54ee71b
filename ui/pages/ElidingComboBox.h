#pragma once

#include <QComboBox>

// A combo box that shows a text too long for it with an ellipsis instead of cutting it off;
// the drop-down list and the tool tip show it in full.
class ElidingComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ElidingComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
