#pragma once

#include <optional>

// Which interface sound a key plays in an edit box or the chat input line: none for Shift, Ctrl,
// Alt, AltGr and Caps Lock; "enter" for Return or the keypad's Enter; "tecla" for any other key.
namespace KeySound {

// key: a Qt::Key code.
std::optional<int> of(int key);

}  // namespace KeySound
