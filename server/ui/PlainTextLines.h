#pragma once

#include <QStringList>

class QPlainTextEdit;

// A text view whose lines are those of a file: one line per text block, whatever the view wraps
// on the screen. The pages that edit whole files load and save their text through here.
namespace PlainTextLines {

// Shows the lines, one block each.
void show(QPlainTextEdit& edit, const QStringList& lines);

// The text as it stands, one line per block: non-breaking spaces kept (the plain-text view of a
// document turns them into blanks), empty lines at the end too. An empty view has no lines.
QStringList lines(const QPlainTextEdit& edit);

}  // namespace PlainTextLines
