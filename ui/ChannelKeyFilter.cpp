/*
 * Keeps refused characters from a line edit by seeing its events first, both key presses and text
 * committed by an input method. The callback is asked at each character, so the choice between the
 * digit and decimal rules can change while the box is in use.
 */
#include "ui/ChannelKeyFilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "model/InputRules.h"

namespace {

bool TypesCharacter(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Backspace carries no printable text, so it is let through to the rules by name.
    if (key->key() == Qt::Key_Backspace)
        return true;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

// The box is also the parent, so the filter is destroyed with it. An empty callback means digits
// only.
ChannelKeyFilter::ChannelKeyFilter(QLineEdit& box, std::function<bool()> decimal)
    : QObject(&box), box_(box), decimal_(std::move(decimal)) {
    box_.installEventFilter(this);
}

bool ChannelKeyFilter::Passes(int key) const {
    if (!decimal_ || !decimal_())
        return DigitKeyFilter(key) != kKeyRefused;
    return DecimalKeyFilter(key, box_.text(), box_.cursorPosition(),
                            int(box_.selectedText().size())) != kKeyRefused;
}

bool ChannelKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (TypesCharacter(key)) {
            const int code =
                key->key() == Qt::Key_Backspace ? kKeyBackspace : int(key->text().at(0).unicode());
            if (!Passes(code))
                return true;
        }
    } else if (event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<const QInputMethodEvent*>(event);
        const QString text = input->commitString();
        bool refused = false;
        for (qsizetype i = 0; i < text.size() && !refused; ++i)
            refused = !Passes(text.at(i).unicode());
        if (refused) {
            // Sent again without its text so that the composition still ends; the copy commits
            // nothing, so this filter does not refuse it again.
            QInputMethodEvent withoutCommit(input->preeditString(), input->attributes());
            QCoreApplication::sendEvent(watched, &withoutCommit);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
