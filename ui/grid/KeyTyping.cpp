/*
 * Gives the key filters a character code to test, and puts text from input methods through the
 * same kind of test.
 */
#include "ui/grid/KeyTyping.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "model/InputRules.h"

std::optional<int> TypedCharacter(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    // Comes before the isPrint test, which Backspace's control character would fail.
    if (key.key() == Qt::Key_Backspace)
        return kKeyBackspace;
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::nullopt;
    return int(text.at(0).unicode());
}

bool DropRefusedCommit(QObject* watched, QEvent* event, const std::function<bool(int)>& passes) {
    if (event->type() != QEvent::InputMethod)
        return false;
    const auto* input = static_cast<const QInputMethodEvent*>(event);
    const QString text = input->commitString();
    bool refused = false;
    // One refused character drops the whole commit, the accepted ones included.
    for (qsizetype i = 0; i < text.size() && !refused; ++i)
        refused = !passes(text.at(i).unicode());
    if (!refused)
        return false;
    // Its commit string is empty, so if a filter on `watched` calls this function again, nothing
    // is refused and the event goes through.
    QInputMethodEvent withoutCommit(input->preeditString(), input->attributes());
    QCoreApplication::sendEvent(watched, &withoutCommit);
    return true;
}
