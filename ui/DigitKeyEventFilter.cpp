#include "ui/DigitKeyEventFilter.h"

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

} // namespace

DigitKeyEventFilter::DigitKeyEventFilter(QObject* parent) : QObject(parent) {}

bool DigitKeyEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (TypesCharacter(key) && DigitKeyFilter(CharacterCode(key)) == kKeyRefused)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

DiscardKeyEventFilter::DiscardKeyEventFilter(QObject* parent) : QObject(parent) {}

bool DiscardKeyEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && TypesCharacter(static_cast<QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}
