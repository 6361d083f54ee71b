/*
 * Checks input into a number box as an event filter: the character a key types is tested against
 * the box's current text, caret and selection, and a refused one is swallowed by returning true.
 */
#include "ui/channel/ChannelKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "model/InputRules.h"
#include "ui/grid/KeyTyping.h"

// The box is also the QObject parent and deletes the filter with itself, so DecimalNumberKeys
// needs no pointer to it.
ChannelKeyFilter::ChannelKeyFilter(QLineEdit& box, std::function<bool()> decimal)
    : QObject(&box), box_(box), decimal_(std::move(decimal)) {
    box_.installEventFilter(this);
}

bool ChannelKeyPasses(int key, bool decimal, const QString& text, int caret, int selection) {
    if (!decimal)
        return DigitKeyFilter(key) != kKeyRefused;
    return DecimalKeyFilter(key, text, caret, selection) != kKeyRefused;
}

bool ChannelKeyFilter::Passes(int key) const {
    // With an empty `decimal_` the box takes whole numbers only.
    return ChannelKeyPasses(key, decimal_ && decimal_(), box_.text(), box_.cursorPosition(),
                            int(box_.selectedText().size()));
}

bool ChannelKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const auto passes = [this](int code) { return Passes(code); };
    if (event->type() == QEvent::KeyPress) {
        const std::optional<int> typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
        if (typed && !passes(*typed))
            return true;
    }
    if (DropRefusedCommit(watched, event, passes))
        return true;
    return QObject::eventFilter(watched, event);
}

void DecimalNumberKeys(QLineEdit& box) {
    new ChannelKeyFilter(box, [] { return true; });
}
