#include "ScriptTokenizer.h"

#include "ScriptCommand.h"

namespace ScriptTokenizer {

namespace {

// From position `from`, the characters up to (not including) `stop` or the end of the line.
QStringView takeUpTo(QStringView line, qsizetype from, QChar stop)
{
    if (from >= line.size())
        return {};
    const qsizetype end = line.indexOf(stop, from);
    return line.sliced(from, (end < 0 ? line.size() : end) - from);
}

}  // namespace

ScriptLine tokenize(QStringView line)
{
    ScriptLine result;
    qsizetype position = 0;
    while (position < line.size() && line[position] == u' ')
        ++position;
    const QStringView word = takeUpTo(line, position, u' ');
    result.word = word.toString();
    result.command = ScriptCommands::find(result.word);
    position += word.size() + 1;

    const int quoted = result.command ? result.command->quotedArgument : 0;
    for (int k = 1; k <= ScriptLine::ArgumentCount; ++k) {
        if (k == quoted) {
            // The opening quote is taken unseen, whatever it is.
            result.arguments[k - 1] = ScriptArgument(takeUpTo(line, position + 1, u'"').toString());
            break;
        }
        const QStringView argument = takeUpTo(line, position, u' ');
        result.arguments[k - 1] = ScriptArgument(argument.toString());
        position += argument.size() + 1;
    }
    return result;
}

}  // namespace ScriptTokenizer
