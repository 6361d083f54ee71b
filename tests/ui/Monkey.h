#pragma once

#include <cstdint>
#include <random>

#include <QDir>
#include <QObject>
#include <QStringList>
#include <QTimer>

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

// A user who does anything at random on one window: clicks (and double-clicks) on whatever is
// shown, keys to whatever has the focus, menu and tool bar commands, module and page tab
// changes, and answers to every modal dialog (OK, Cancel, Escape, a value typed, a file chosen).
// File dialogs are only ever pointed into `folder`. The same seed makes the same choices.
class Monkey : public QObject {
    Q_OBJECT
public:
    Monkey(QWidget& window, const QString& folder, uint32_t seed, QObject* parent = nullptr);

    // Acting on the window starts and stops; dialogs and popups are answered in both states,
    // once stopped with Cancel or Escape, so that everything comes to an end.
    void Start();
    void Stop();

    // The last actions, oldest first, for a failure's report.
    QStringList LastActions() const { return last_; }
    int Actions() const { return actions_; }
    int DialogsAnswered() const { return dialogs_; }

private:
    void Step();
    void Act();
    void ClickSomething();
    void PressKey();
    void TriggerCommand();
    void ChangeTab(const char* name);
    void AnswerPopup(QWidget* popup);
    void AnswerModal(QWidget* modal);
    void AnswerMessageBox(QMessageBox& box);
    void AnswerFileDialog(QFileDialog& dialog);
    void AnswerDialog(QDialog& dialog);
    void Click(QWidget* target, bool twice);
    void Note(const QString& action);
    int Below(int n) { return n <= 1 ? 0 : int(random_() % uint32_t(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    QWidget& window_;
    QDir folder_;
    std::mt19937 random_;
    QTimer timer_;
    bool acting_ = false;
    int depth_ = 0;
    int actions_ = 0;
    int dialogs_ = 0;
    QStringList last_;
};
