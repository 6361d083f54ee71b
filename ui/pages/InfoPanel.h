#pragma once

#include <array>
#include <cstdint>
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
enum class InfoField : uint8_t;

// Frame3, the module information page: the module-wide part of the current record, each value
// in a combo box (item data = the code) or a number box. Every accepted edit goes straight into
// the record and is announced by Edited(), after which the window refreshes the frame preview.
class InfoPanel : public QGroupBox {
    Q_OBJECT
public:
    // The port and card number boxes belong to the operation area, but the fill sets them too.
    InfoPanel(ModuleTable& table, WindowInterface& window, QComboBox* portBox,
              QComboBox* cardNumberBox, QWidget* parent = nullptr);

    void ApplyTexts(UiLanguage language);

    // Shows the current record in the panel and in the port and card number boxes.
    void FillInfoPanel();
    // Empties the value boxes, so that no module shows as known before a search or a file load.
    void ClearTexts();
    // The number chosen in the card number list: the one the card number change sends. The
    // record's card number, the address of every other command, follows the module's answer.
    std::optional<int> ChosenCardNumber() const;

    // The box that shows a field of the page, for what marks the fields not yet sent.
    QWidget* FieldBox(InfoField field) const;

signals:
    void Edited();
    // The user's edit alone, not the fill.
    void UserEdited();
    // The note beside the card number list and its longer form: empty while the list shows the
    // module's number.
    void CardNumberNote(const QString& note, const QString& detail);
    // The user asked for the page's read or send of the module information.
    void ReadRequested();
    void SendRequested();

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

    static constexpr int kCaptions = 13;
    static constexpr int kCopies = 12;

    ModuleTable& table_;
    WindowInterface& window_;
    QComboBox* portBox_;
    QComboBox* cardNumberBox_;

    // The captions by the number of their name (lblModule_n); 11 is the card number list's, in
    // the operation area.
    std::array<QLabel*, kCaptions> captions_{};
    QComboBox* modelBox_;
    QLineEdit* serialNumberBox_;
    QLineEdit* versionBox_;
    QComboBox* balanceBox_;
    QComboBox* excitationBox_;
    QComboBox* couplingBox_;
    QComboBox* filterBox_;
    QComboBox* holdBox_;
    QComboBox* zeroAdjustBox_;
    QComboBox* gainAdjustBox_;
    QComboBox* integralBox_;
    QComboBox* gainBox_;
    // Copies of the texts the boxes show, never shown themselves.
    std::array<QLineEdit*, kCopies> textCopies_{};
    QPushButton* readButton_;
    QPushButton* sendButton_;
    // The frame texts of the page's exchanges.
    QLabel* sendText_;
    QLabel* returnText_;

    QList<OptionBox> options_;
    QGridLayout* rows_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
    bool wide_ = true;
    int wideMinimum_ = 0;
    bool filling_ = false;
    bool refusing_ = false; // the input message of a number box is showing
};
