#pragma once

#include "model/UiLanguage.h"
#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Frame6, the operation area: the commands on the whole module, the port list and the card
// number list.
class OperationArea : public QGroupBox {
    Q_OBJECT
public:
    explicit OperationArea(QWidget* parent = nullptr);

    void ApplyTexts(UiLanguage language);
    // Beside the card number list, `detail` as its tool tip; an empty note hides it.
    void ShowCardNumberNote(const QString& note, const QString& detail);

    QPushButton* cmdFrame3Receive;
    QPushButton* cmdFrame1Send;
    QPushButton* cmdBalance;
    QPushButton* cmdFrame3Send;
    QPushButton* cmdBeckon;
    QLineEdit* Text1; // a caption shown in a read-only text box
    QComboBox* cmbComPort;
    QLabel* lblComPortName; // never shown: the port list's label for assistive tools
    QLabel* lblModule11;
    QComboBox* cmbModuleIndex;
    QLabel* lblCardNumberNote;
};
