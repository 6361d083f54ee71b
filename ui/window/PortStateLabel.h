#pragma once

#include <QLabel>

class QComboBox;

// lblPortState, in the status bar for good: the port that the commands go to, as the closed
// port box names it, so with its "(not connected)" note while it is not there.
class PortStateLabel : public QLabel {
    Q_OBJECT
public:
    PortStateLabel(QComboBox& ports, QWidget* parent = nullptr);
};
