#pragma once

#include <QString>

// One argument of a script line: its text, and the number it reads as, converted once when the
// action is parsed. A text that is no number fails only when a command asks for its number.
class ScriptArgument {
public:
    ScriptArgument() = default;
    explicit ScriptArgument(QString text);

    const QString& text() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }

    // The number; throws the conversion error naming the text when it is none ("" included).
    qint32 number() const;

    // The number, or fallback when the argument is empty (the commands' defaults).
    qint32 numberOr(qint32 fallback) const { return text_.isEmpty() ? fallback : number(); }

private:
    QString text_;
    qint32 number_ = 0;
    bool isNumber_ = false;
};
