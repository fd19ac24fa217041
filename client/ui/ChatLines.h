#pragma once

#include <QColor>
#include <QString>

class QTextEdit;

// Lines added to the chat view Memo2 by the scene and the scripts. The keyboard focus stays where
// it is; the view follows its last line unless its scroll lock holds it.
namespace ChatLines {

// AddChatLine: an empty paragraph, then the text in the colour; a text with a ":" shows its part
// up to that ":" bold and underlined and the rest, from the second character after it, indented.
void AddChatLine(QTextEdit& memo, const QColor& colour, const QString& text, bool scrollLock);

// An empty paragraph, then the text bold and underlined in the colour; the style is plain again
// after it.
void addEmphasisedLine(QTextEdit& memo, const QColor& colour, const QString& text, bool scrollLock);

}  // namespace ChatLines
