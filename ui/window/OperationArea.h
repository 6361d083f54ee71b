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

    // The commands on a module greyed out, as before a search has found one.
    void DisableModuleCommands();
    // The balance command, for a module that balances itself.
    void ShowBalanceCommand(bool shown);

    // The port list and the card number list, which the window and the information page fill
    // and follow.
    QComboBox* PortBox() { return portBox_; }
    QComboBox* CardNumberBox() { return cardNumberBox_; }

signals:
    // The user asked for a command on the module.
    void ReadAllRequested();
    void SendAllRequested();
    void BalanceRequested();
    void CardNumberChangeRequested();
    void BeckonRequested();

private:
    QPushButton* readAllButton_;
    QPushButton* sendAllButton_;
    QPushButton* balanceButton_;
    QPushButton* cardNumberButton_; // changes the module's card number
    QPushButton* beckonButton_;
    QLineEdit* portCaption_; // a caption shown in a read-only text box
    QComboBox* portBox_;
    QLabel* portBoxName_; // never shown: the port list's label for assistive tools
    QLabel* cardNumberCaption_;
    QComboBox* cardNumberBox_;
    QLabel* cardNumberNote_;
};
