/*
 * Parses an action text once for running. It splits the text into lines, sorts each line by kind,
 * tokenizes the script lines, and makes the "ins" message of each broadcast line ahead of time. It
 * also records where each label first appears, so a run only reads prepared lines by index.
 */
#include "ScriptProgram.h"

#include "GameMessage.h"
#include "LineFile.h"
#include "MessageCode.h"
#include "ScriptTokenizer.h"

ScriptProgram::ScriptProgram(const QString& text)
{
    const QStringList texts = LineFile::splitLines(text);
    // There is one Line for each text line, so ProgramCounter and the label indexes both point
    // straight into lines_.
    lines_.resize(size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString& lineText = texts[i];
        Line& line = lines_[size_t(i)];
        line.kind = ActionFile::kindOf(lineText);
        switch (line.kind) {
            case ActionFile::LineKind::Script:
                line.script = ScriptTokenizer::tokenize(lineText);
                break;
            case ActionFile::LineKind::Broadcast:
                line.broadcast = GameMessage::of(MessageCode::Ins, ActionFile::body(lineText));
                break;
            case ActionFile::LineKind::Label:
                // The label line's own index is stored; JumpToLabel resumes at the line after it.
                if (const QString name = ActionFile::body(lineText); !labels_.contains(name))
                    labels_.insert(name, i);  // the first of equal labels is the target
                break;
            case ActionFile::LineKind::Empty:
            case ActionFile::LineKind::Comment:
                break;
        }
    }
}
