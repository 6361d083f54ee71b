#pragma once

#include <array>
#include <functional>
#include <optional>

#include "model/UiLanguage.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// frmFrequence: one cut-off frequency for several channels. The user types a wanted frequency
// in txtEdit, the two options offer the two frequencies the module's divisor can give around it,
// and OK gives the divisor of the option chosen. Closing it any other way is Cancel.
class FrequencyDialog : public QDialog {
    Q_OBJECT
public:
    // Sets up the keys that txtEdit takes (the window's rule for typed numbers).
    using KeyFilter = std::function<void(QLineEdit&)>;

    // `start` is the cut-off cell's text; the filter type decides the limits and divisors.
    FrequencyDialog(const QString& start, int filterType, UiLanguage language,
                    const KeyFilter& filterKeys = {}, QWidget* parent = nullptr);

    // After OK: the CutOff of the option chosen; none when no valid frequency was ever typed.
    std::optional<int> ChosenCutOff() const { return chosen_; }

    QLabel* lblCaption;
    QLineEdit* txtEdit;
    std::array<QRadioButton*, 2> Option1{};
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TextChanged();
    // Marks the option that offers exactly the frequency typed, so that OK stores the frequency
    // the user asked for; a frequency between the two leaves the choice as it was. The text
    // stays as typed.
    void MarkOptionOf(double frequency);
    void LeaveEdit();
    void ChooseOption(int option);
    void Ok();
    int SelectedOption() const;

    int filterType_;
    UiLanguage language_;
    int code_ = 0; // the divisor of option 0 for the last valid frequency
    bool codeValid_ = false;
    bool captionsValid_ = false;
    // Text set from an option's caption stands for that option's divisor; read back it would
    // give a neighbouring one, so it recomputes nothing.
    bool fromOption_ = false;
    std::optional<int> chosen_;
};
