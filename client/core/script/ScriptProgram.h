#pragma once

#include "ActionFile.h"
#include "ScriptLine.h"

#include <QHash>
#include <QString>

#include <vector>

// An action's text parsed once for running: its lines as the server sent them (split as a line
// file is, so an empty text holds no line), each script line cut into its command and arguments,
// each broadcast line's message made, and the labels indexed by their first line.
class ScriptProgram {
public:
    struct Line {
        ActionFile::LineKind kind = ActionFile::LineKind::Empty;
        ScriptLine script;  // a script line's command and arguments
        QString broadcast;  // a broadcast line's message: "ins:" + the text after its "#"
    };

    ScriptProgram() = default;
    explicit ScriptProgram(const QString& text);

    qsizetype size() const { return qsizetype(lines_.size()); }
    const Line& line(qsizetype index) const { return lines_[size_t(index)]; }

    // The index of the first line that is exactly ":" + label; -1 when there is none.
    qsizetype labelLine(const QString& label) const { return labels_.value(label, -1); }

private:
    std::vector<Line> lines_;
    QHash<QString, qsizetype> labels_;
};
