#include "ui/DigitKeyEventFilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "model/InputRules.h"

namespace {

// A key press that would type a character, as opposed to moving the caret, deleting forwards
// or being a shortcut.
bool TypesCharacter(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (key->key() == Qt::Key_Backspace)
        return true;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

int CharacterCode(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Backspace)
        return kKeyBackspace;
    return key->text().at(0).unicode();
}

// Text that an input method commits (a Chinese input method types full-width digits, for
// example) comes without key presses. Refused text is dropped; the composition still ends.
bool DropRefusedCommit(QObject* watched, QEvent* event, bool refuseAll) {
    if (event->type() != QEvent::InputMethod)
        return false;
    const auto* input = static_cast<const QInputMethodEvent*>(event);
    const QString text = input->commitString();
    if (text.isEmpty())
        return false;
    bool refused = refuseAll;
    for (qsizetype i = 0; i < text.size() && !refused; ++i)
        refused = DigitKeyFilter(text.at(i).unicode()) == kKeyRefused;
    if (!refused)
        return false;
    QInputMethodEvent withoutCommit(input->preeditString(), input->attributes());
    QCoreApplication::sendEvent(watched, &withoutCommit);
    return true;
}

} // namespace

DigitKeyEventFilter::DigitKeyEventFilter(QObject* parent) : QObject(parent) {}

bool DigitKeyEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (TypesCharacter(key) && DigitKeyFilter(CharacterCode(key)) == kKeyRefused)
            return true;
    }
    if (DropRefusedCommit(watched, event, false))
        return true;
    return QObject::eventFilter(watched, event);
}

DiscardKeyEventFilter::DiscardKeyEventFilter(QObject* parent) : QObject(parent) {}

bool DiscardKeyEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && TypesCharacter(static_cast<QKeyEvent*>(event)))
        return true;
    if (DropRefusedCommit(watched, event, true))
        return true;
    return QObject::eventFilter(watched, event);
}
