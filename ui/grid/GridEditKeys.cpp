/*
 * Sorts a key press into one of four edit actions, or none, from the event alone. KeyDown tests
 * the result and EditKeyDown calls again and dereferences it unchecked, so equal events must give
 * equal answers.
 */
#include "ui/grid/GridEditKeys.h"

#include <QKeyEvent>

namespace {

// The keypad's keys carry the keypad modifier; it changes nothing here.
Qt::KeyboardModifiers Chorded(const QKeyEvent& key) {
    // Shift is dropped too, so Shift+Enter still opens the cell.
    return key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
}

bool IsNumberStart(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
           c == QLatin1Char('.');
}

} // namespace

std::optional<GridEditKey> GridEditKeyOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers chord = Chorded(key);
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        if (chord == Qt::NoModifier)
            return GridEditKey{GridEditKeyKind::Open, {}};
        return std::nullopt;
    case Qt::Key_Space:
        if (chord == Qt::NoModifier)
            return GridEditKey{GridEditKeyKind::Click, {}};
        return std::nullopt;
    case Qt::Key_F4:
        if (chord == Qt::NoModifier)
            return GridEditKey{GridEditKeyKind::List, {}};
        return std::nullopt;
    case Qt::Key_Down:
        if (chord == Qt::AltModifier)
            return GridEditKey{GridEditKeyKind::List, {}};
        // Plain, Shift+ or Ctrl+Down falls through to KeyTarget as a movement.
        return std::nullopt;
    default:
        break;
    }
    // The size test must precede at(0), since arrows and other keys carry no text.
    if (chord != Qt::NoModifier || key.text().size() != 1 || !IsNumberStart(key.text().at(0)))
        return std::nullopt;
    return GridEditKey{GridEditKeyKind::Type, key.text().at(0)};
}
