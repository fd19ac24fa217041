#pragma once

#include <QString>

// Where a script's msg writes: the chat log, a line in black; unlike a received chat message, the
// keyboard focus stays where it is.
class ScriptChat {
public:
    virtual ~ScriptChat() = default;
    virtual void AddChatLine(const QString& text) = 0;
};
