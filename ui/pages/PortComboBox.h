#pragma once

#include <QComboBox>

#include "serial/PortList.h"

// cmbComPort: the port list. An entry's data is the port number; its text shows the system's
// description of the port beside the port's name, while the closed box and the rest of the
// program name the port by its name alone (NameRole). Says when its list is about to drop down,
// so that it can be brought up to date first.
class PortComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int NameRole = Qt::UserRole + 1;

    explicit PortComboBox(QWidget* parent = nullptr);

    void showPopup() override;

    // Appends an entry for the port; `disabled` for one that the system no longer lists.
    static void AddPort(QComboBox* box, const PortEntry& entry, bool disabled = false);
    // The name of entry `index`: the port's name without its description.
    static QString NameAt(const QComboBox* box, int index);

signals:
    void PopupAboutToShow();
};
