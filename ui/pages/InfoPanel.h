#pragma once

#include <array>
#include <optional>

#include <QGroupBox>

#include "model/TypeCatalogue.h"
#include "model/UiLanguage.h"

class ModuleTable;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class WindowInterface;

// Frame3, the module information page: the module-wide part of the current record, each value
// in a combo box (item data = the code) or a number box. Every accepted edit goes straight into
// the record and is announced by Edited(), after which the window refreshes the frame preview.
class InfoPanel : public QGroupBox {
    Q_OBJECT
public:
    // The port and card number boxes belong to the operation area, but the fill sets them too.
    InfoPanel(ModuleTable& table, WindowInterface& window, QComboBox* cmbComPort,
              QComboBox* cmbModuleIndex, QWidget* parent = nullptr);

    void ApplyTexts(UiLanguage language);

    // Shows the current record in the panel and in the port and card number boxes.
    void FillInfoPanel();
    // Empties the value boxes, so that no module shows as known before a search or a file load.
    void ClearTexts();
    // The number chosen in the card number list: the one the card number change sends. The
    // record's card number, the address of every other command, follows the module's answer.
    std::optional<int> ChosenCardNumber() const;

    static constexpr int kLabels = 13;
    static constexpr int kMirrors = 12;

    std::array<QLabel*, kLabels> lblModule{}; // index 11 lives in the operation area
    QComboBox* cmbModuleType;
    QLineEdit* txtModuleNumber;
    QLineEdit* txtVer;
    QComboBox* cmbBalanceType;
    QComboBox* cmbExcitationType;
    QComboBox* cmbACType;
    QComboBox* cmbFilterType;
    QComboBox* cmbHoldType;
    QComboBox* cmbZeroType;
    QComboBox* cmbAdjustType;
    QComboBox* cmbIntegral;
    QComboBox* cmbGainType;
    std::array<QLineEdit*, kMirrors> txtModulePar{};
    QPushButton* cmdModuleInfoReceive;
    QPushButton* cmdModuleInfoSend;
    QLabel* lblModuleString;
    QLabel* lblModuleReturnString;

signals:
    void Edited();
    // The user's edit alone, not the fill.
    void UserEdited();
    // The note beside the card number list and its longer form: empty while the list shows the
    // module's number.
    void CardNumberNote(const QString& note, const QString& detail);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Edited(), unless the panel is being filled.
    void Announce();
    // What the port box shows for the record's port number.
    QString PortText(int port) const;

    struct OptionBox {
        QComboBox* Box;
        OptionKind Kind;
        int Mirror;
    };

    // Each caption with the box beside it, in the order the eye reads them; the gain last.
    QList<QPair<QLabel*, QWidget*>> LabelledBoxes() const;
    // Rows of four label-value pairs, or of two when the panel is too narrow for four.
    void Arrange(bool wide);
    QComboBox* AddOptionBox(const char* name, OptionKind kind, int mirror);
    void FillOptionBox(const OptionBox& option);
    void OptionSelected(const OptionBox& option);
    void CardNumberSelected();
    void NumberChanged(QLineEdit* box, int maximum);
    // Leaving a number box whose text was refused shows the stored value again.
    void NumberBoxLeft(QLineEdit* box);
    bool NumberAccepted(const QLineEdit* box, double* value = nullptr) const;

    ModuleTable& table_;
    WindowInterface& window_;
    QComboBox* cmbComPort_;
    QComboBox* cmbModuleIndex_;
    QList<OptionBox> options_;
    QGridLayout* grid_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    bool wide_ = true;
    int wideMinimum_ = 0;
    bool filling_ = false;
    bool refusing_ = false; // the input message of a number box is showing
};
