/*
 * Drives one window with random input. A single-shot timer calls Step, which re-arms it and then
 * does one thing: it answers an open popup, else an open modal widget, else, once started, acts on
 * the window. The choices draw from one seeded generator, so adding, dropping or reordering a draw
 * changes what follows for a given seed. Actions are noted before they are carried out, so after a
 * hang or a failed check the list already holds the one that was under way.
 */
#include "tests/ui/Monkey.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTest>

#include "tests/ui/ModalAnswerer.h"

namespace {

constexpr int kKeptActions = 40;
// Below(40) + 1 gives a pause of 1 to 40 ms, never 0.
constexpr int kLongestPauseMs = 40;

struct KeyChoice {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

// What a person types into a window like this one; not the Exit shortcut (Ctrl+X), which would
// end the run.
const KeyChoice kKeys[] = {
    {Qt::Key_0, Qt::NoModifier},          {Qt::Key_1, Qt::NoModifier},
    {Qt::Key_5, Qt::NoModifier},          {Qt::Key_9, Qt::NoModifier},
    {Qt::Key_Period, Qt::NoModifier},     {Qt::Key_Minus, Qt::NoModifier},
    {Qt::Key_A, Qt::NoModifier},          {Qt::Key_Space, Qt::NoModifier},
    {Qt::Key_Return, Qt::NoModifier},     {Qt::Key_Enter, Qt::NoModifier},
    {Qt::Key_Escape, Qt::NoModifier},     {Qt::Key_Tab, Qt::NoModifier},
    {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Down, Qt::NoModifier},       {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},      {Qt::Key_PageDown, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},       {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_Delete, Qt::NoModifier},     {Qt::Key_Backspace, Qt::NoModifier},
    {Qt::Key_F2, Qt::NoModifier},         {Qt::Key_F1, Qt::NoModifier},
    {Qt::Key_Tab, Qt::ControlModifier},   {Qt::Key_PageUp, Qt::ControlModifier},
    {Qt::Key_R, Qt::ControlModifier},     {Qt::Key_T, Qt::ControlModifier},
    {Qt::Key_S, Qt::ControlModifier},     {Qt::Key_O, Qt::ControlModifier},
    {Qt::Key_A, Qt::ControlModifier},     {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
};

// Answers that a person types into an input box or the frequency dialog.
const char* const kTyped[] = {"0", "1", "12.5", "250", "-3", "99999", "abc", ""};
// Names that a file dialog may choose, all in the monkey's folder.
const char* const kFileNames[] = {"a.cfg", "b.cfg", "TestConfig.cfg", "log.txt", "log.csv"};

// Gives the class name and the object name, as in "QPushButton cmdSearch", or the class name alone
// for a widget without an object name.
QString Describe(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("(none)");
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

} // namespace

Monkey::Monkey(QWidget& window, const QString& folder, uint32_t seed, QObject* parent)
    : QObject(parent), window_(window), folder_(folder), random_(seed) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Monkey::Step);
    // The timer runs from construction on, but acting_ is still false: until Start() only popups
    // and modal widgets are answered.
    timer_.start(0);
}

void Monkey::Start() {
    acting_ = true;
}

void Monkey::Stop() {
    acting_ = false;
}

// Counts every action for Actions() but keeps just the newest 40 texts, dropping the oldest first.
void Monkey::Note(const QString& action) {
    ++actions_;
    last_.append(action);
    while (last_.size() > kKeptActions)
        last_.removeFirst();
}

// depth_ counts the Step calls that are on the stack inside one another. From 8 on no new action
// is begun, while popups and dialogs are still answered, so the nesting can unwind.
void Monkey::Step() {
    // A dialog that an action opens runs its own event loop inside the action: the next step
    // comes from within it, and answers it.
    ++depth_;
    // Armed before the action, because an action that opens a modal dialog returns only when that
    // dialog is closed; a timer started afterwards could not bring the step that closes it.
    timer_.start(Below(kLongestPauseMs) + 1);
    // Popups come first: a combo box list can be open on top of a modal dialog, and it takes the
    // input until it is gone.
    if (QWidget* popup = QApplication::activePopupWidget())
        AnswerPopup(popup);
    else if (QWidget* modal = QApplication::activeModalWidget())
        AnswerModal(modal);
    else if (acting_ && depth_ < 8)
        Act();
    --depth_;
}

void Monkey::Act() {
    // A message box took the activation; offscreen nothing gives it back, and the window's
    // shortcuts need it.
    if (QApplication::activeWindow() != &window_)
        window_.activateWindow();
    // One draw is split by weight: 0-44 clicks (45 %), 45-69 presses a key (25 %), 70-84 triggers
    // a command (15 %), 85-92 changes TabStripCom (8 %) and 93-99 changes TabStrip1 (7 %). A draw
    // of 72 triggers a command.
    const int choice = Below(100);
    if (choice < 45)
        ClickSomething();
    else if (choice < 70)
        PressKey();
    else if (choice < 85)
        TriggerCommand();
    else if (choice < 93)
        ChangeTab("TabStripCom");
    else
        ChangeTab("TabStrip1");
}

void Monkey::Click(QWidget* target, bool twice) {
    const QPoint at(Below(target->width()), Below(target->height()));
    Note(QStringLiteral("%1 %2 at %3,%4")
             .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"))
             .arg(Describe(target))
             .arg(at.x())
             .arg(at.y()));
    // What a press does may take the widget away before its release.
    const QPointer<QWidget> alive(target);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
    if (alive)
        QTest::mouseRelease(alive, Qt::LeftButton, Qt::NoModifier, at);
    // The release may have deleted the widget too, so the pointer is tested again.
    if (twice && alive)
        QTest::mouseDClick(alive, Qt::LeftButton, Qt::NoModifier, at);
}

void Monkey::ClickSomething() {
    QList<QWidget*> shown;
    // In about 40 of 100 draws only buttons are candidates; otherwise any shown descendant is,
    // labels and frames included.
    const bool buttonsOnly = Chance(40);
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
        // Widgets on a hidden page are not visible and drop out here. An empty widget has no point
        // inside it to click, and an open menu is left to AnswerPopup.
        if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0 ||
            qobject_cast<QMenu*>(widget))
            continue;
        if (buttonsOnly && !qobject_cast<QAbstractButton*>(widget))
            continue;
        shown.append(widget);
    }
    if (shown.isEmpty())
        return;
    Click(shown[Below(int(shown.size()))], Chance(15));
}

void Monkey::PressKey() {
    const KeyChoice& key = kKeys[Below(int(std::size(kKeys)))];
    QWidget* focus = QApplication::focusWidget();
    // The focus can be nowhere or in another window; the key then goes to the window itself.
    QWidget* target = focus && focus->window() == &window_ ? focus : &window_;
    Note(QStringLiteral("key %1 (modifiers %2) to %3")
             .arg(QKeySequence(key.Key).toString())
             .arg(int(key.Modifiers))
             .arg(Describe(target)));
    QTest::keyClick(target, key.Key, key.Modifiers);
}

void Monkey::TriggerCommand() {
    QList<QAction*> commands;
    for (QAction* action : window_.findChildren<QAction*>()) {
        // Exit ends the run; what is left is what a person can reach in the menus and the tool
        // bar, the disabled entries included (they do nothing).
        if (action->objectName() == u"MnuFile_Exit" || action->isSeparator() || action->menu() ||
            action->associatedObjects().isEmpty())
            continue;
        commands.append(action);
    }
    if (commands.isEmpty())
        return;
    QAction* action = commands[Below(int(commands.size()))];
    Note(QStringLiteral("command %1 \"%2\"%3")
             .arg(action->objectName(), action->text(),
                  action->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
    // If the command opens a dialog with exec(), this call comes back only after a nested Step has
    // answered it.
    action->trigger();
}

void Monkey::ChangeTab(const char* name) {
    auto* tabs = window_.findChild<QTabBar*>(QLatin1String(name));
    // TabStripCom has no tabs before a search, and without a tab there is no rectangle to press.
    if (!tabs || !tabs->isVisible() || tabs->count() == 0)
        return;
    const int index = Below(tabs->count());
    Note(QStringLiteral("tab %1 of %2").arg(index).arg(QLatin1String(name)));
    const QPoint at = tabs->tabRect(index).center();
    const QPointer<QTabBar> alive(tabs);
    QTest::mousePress(tabs, Qt::LeftButton, Qt::NoModifier, at);
    if (alive)
        QTest::mouseRelease(alive, Qt::LeftButton, Qt::NoModifier, at);
}

void Monkey::AnswerPopup(QWidget* popup) {
    // A list that a combo box dropped, or a menu: a choice now and then, mostly away again.
    const bool choose = acting_ && Chance(50);
    Note(QStringLiteral("popup %1: %2").arg(Describe(popup), choose ? "choose" : "escape"));
    const QPointer<QWidget> alive(popup);
    if (choose) {
        // Moves the choice down by 0 to 3 entries. Any key may close and delete the popup, so
        // alive is tested before each press.
        for (int i = Below(4); i > 0 && alive; --i)
            QTest::keyClick(popup, Qt::Key_Down);
        if (alive)
            QTest::keyClick(popup, Qt::Key_Return);
    } else {
        QTest::keyClick(popup, Qt::Key_Escape);
    }
    // A popup that survived the key is closed here, or the next steps would keep finding it. One
    // that is no longer the active popup is left alone.
    if (alive && alive->isVisible() && QApplication::activePopupWidget() == alive)
        alive->close();
}

void Monkey::AnswerModal(QWidget* modal) {
    ++dialogs_;
    // QMessageBox and QFileDialog are QDialogs as well, so the general case has to be tested last.
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        AnswerMessageBox(*box);
    else if (auto* files = qobject_cast<QFileDialog*>(modal))
        AnswerFileDialog(*files);
    else if (auto* dialog = qobject_cast<QDialog*>(modal))
        AnswerDialog(*dialog);
    else {
        Note(QStringLiteral("close %1").arg(Describe(modal)));
        modal->close();
    }
}

void Monkey::AnswerMessageBox(QMessageBox& box) {
    const QList<QAbstractButton*> buttons = box.buttons();
    const int choice = Below(3);
    // The note shows the number drawn, also when the monkey is stopped and Escape is sent whatever
    // the draw was.
    Note(QStringLiteral("message \"%1\": %2").arg(box.text().left(60)).arg(choice));
    if (!acting_ || choice == 0) {
        QTest::keyClick(&box, Qt::Key_Escape);
    } else if (choice == 1 || buttons.isEmpty()) {
        QTest::keyClick(&box, Qt::Key_Return);
    } else {
        buttons[Below(int(buttons.size()))]->click();
    }
}

void Monkey::AnswerFileDialog(QFileDialog& dialog) {
    // Wherever the program opened it, the dialog looks into the monkey's folder only.
    dialog.setDirectory(folder_);
    // Once stopped, choose is false and the path stays empty, which means cancel below.
    const bool choose = acting_ && Chance(60);
    QString path;
    if (choose) {
        // An open dialog takes an existing .cfg file in about 80 of 100 cases. The other cases, an
        // empty folder and save dialogs fall through to kFileNames, so the program may also be
        // asked to open a file that does not exist.
        if (dialog.acceptMode() == QFileDialog::AcceptOpen && Chance(80)) {
            const QStringList files = folder_.entryList({QStringLiteral("*.cfg")}, QDir::Files);
            if (!files.isEmpty())
                path = folder_.filePath(files[Below(int(files.size()))]);
        }
        if (path.isEmpty())
            path = folder_.filePath(QLatin1String(kFileNames[Below(int(std::size(kFileNames)))]));
    }
    Note(QStringLiteral("file dialog: %1").arg(path.isEmpty() ? QStringLiteral("cancel") : path));
    if (path.isEmpty()) {
        dialog.reject();
        return;
    }
    ModalAnswerer::ChooseFile(dialog, path);
}

void Monkey::AnswerDialog(QDialog& dialog) {
    const QPointer<QDialog> alive(&dialog);
    // 0 is Escape and 1 is Enter; 2 and 3 both reach the default case, so half of the answers go
    // through the typed value. Once stopped the answer is 0.
    const int choice = acting_ ? Below(4) : 0;
    Note(QStringLiteral("dialog %1: %2").arg(Describe(&dialog)).arg(choice));
    switch (choice) {
    case 0:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    case 1:
        QTest::keyClick(&dialog, Qt::Key_Return);
        break;
    default: {
        // A value typed into its text box, then Enter.
        if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
            input->setTextValue(QLatin1String(kTyped[Below(int(std::size(kTyped)))]));
        } else if (auto* edit = dialog.findChild<QLineEdit*>()) {
            // Selected first, so that the typed keys replace the old value instead of being added
            // to it.
            edit->selectAll();
            QTest::keyClicks(edit, QLatin1String(kTyped[Below(int(std::size(kTyped)))]));
        }
        if (alive)
            QTest::keyClick(alive, Qt::Key_Return);
        break;
    }
    }
    // A dialog that takes neither key (a box whose focus widget eats them) is told to go.
    if (alive && alive->isVisible() && !acting_)
        alive->reject();
}
