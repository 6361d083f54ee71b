#include "ui/grid/DigitKeyEventFilter.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "model/InputRules.h"
#include "ui/grid/KeyTyping.h"

namespace {

bool DigitPasses(int code) {
    return DigitKeyFilter(code) != kKeyRefused;
}

bool PassesAsTyped(QChar c) {
    // Backspace passes the key filter as an editing key; inside a text it is a control character.
    return c.unicode() != kKeyBackspace && DigitKeyFilter(c.unicode()) != kKeyRefused;
}

// A line edit passes every change through its validator, however the text came: a paste by key
// or menu, a drop, the selection clipboard. Of what a person's change put in, only the
// characters that typing could have put there stay, so pasting "12ab-3" is typing it. The rest
// of the text is left alone, and so is the program's own text (a negative serial number loaded
// from a file still shows as it is).
class InsertedDigitsValidator : public QValidator {
public:
    static void Attach(QLineEdit* edit) {
        auto* validator = new InsertedDigitsValidator(edit);
        edit->setValidator(validator);
        // Owned by the box, but only once the box has it: becoming a child is itself an event
        // to the box, which would otherwise find it still without a validator and attach again.
        validator->setParent(edit);
    }

    State validate(QString& input, int& pos) const override {
        // setText() and an undo back to it leave the box unmodified: not a person's change.
        if (!edit_->isModified())
            return Acceptable;
        // One change replaces one stretch of the text: what is new lies between the parts the
        // text shares with the one before at its start and at its end.
        const qsizetype shared = std::min(input.size(), before_.size());
        qsizetype head = 0;
        while (head < shared && input.at(head) == before_.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < shared - head &&
               input.at(input.size() - 1 - tail) == before_.at(before_.size() - 1 - tail))
            ++tail;
        QString kept = input.left(head);
        int caret = pos;
        for (qsizetype i = head; i < input.size() - tail; ++i) {
            if (PassesAsTyped(input.at(i)))
                kept.append(input.at(i));
            else if (i < pos)
                --caret;
        }
        kept.append(input.right(tail));
        input = kept;
        pos = caret;
        return Acceptable;
    }

private:
    explicit InsertedDigitsValidator(QLineEdit* edit) : edit_(edit), before_(edit->text()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { before_ = text; });
    }

    QLineEdit* edit_;
    QString before_;
};

} // namespace

DigitKeyEventFilter::DigitKeyEventFilter(QObject* parent) : QObject(parent) {}

bool DigitKeyEventFilter::eventFilter(QObject* watched, QEvent* event) {
    // The boxes take this filter with installEventFilter() alone. Every way a person puts text
    // into a box starts with an event to it (a key, a click, a menu, a drag), so the first one
    // gives the box its validator before any text can arrive. A validator of the box's own is
    // left in place.
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && !edit->validator())
        InsertedDigitsValidator::Attach(edit);
    if (event->type() == QEvent::KeyPress) {
        const std::optional<int> typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
        if (typed && !DigitPasses(*typed))
            return true;
    }
    if (DropRefusedCommit(watched, event, DigitPasses))
        return true;
    return QObject::eventFilter(watched, event);
}

DiscardKeyEventFilter::DiscardKeyEventFilter(QObject* parent) : QObject(parent) {}

bool DiscardKeyEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && TypedCharacter(*static_cast<QKeyEvent*>(event)))
        return true;
    if (DropRefusedCommit(watched, event, [](int) { return false; }))
        return true;
    return QObject::eventFilter(watched, event);
}
