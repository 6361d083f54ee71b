#pragma once

#include <functional>
#include <optional>

class QEvent;
class QKeyEvent;
class QObject;

// What the key filters of the number boxes share.

// The character a key press would type (kKeyBackspace for Backspace), or nothing for a key that
// types no character (arrows, Delete, Tab) or a shortcut.
std::optional<int> TypedCharacter(const QKeyEvent& key);

// Text that an input method commits (a Chinese input method types full-width digits, for
// example) comes without key presses. When `event` commits text of which `passes` refuses a
// character, the commit is dropped and the composition still ends; returns true then.
bool DropRefusedCommit(QObject* watched, QEvent* event, const std::function<bool(int)>& passes);
