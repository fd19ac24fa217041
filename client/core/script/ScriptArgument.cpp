/*
 * Reads the text as a number once, at construction, and only throws later, when number() is asked
 * of a text that is none.
 */
#include "ScriptArgument.h"

#include "IntegerText.h"

ScriptArgument::ScriptArgument(QString text) : text_(std::move(text))
{
    if (const std::optional<qint32> value = IntegerText::readInteger(text_)) {
        number_ = *value;
        isNumber_ = true;
    }
}

qint32 ScriptArgument::number() const
{
    if (!isNumber_)
        throw IntegerText::conversionError(text_);
    return number_;
}
