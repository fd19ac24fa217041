#pragma once

#include "ScriptLine.h"

#include <QStringView>

// Cuts a script line (one whose first character is a blank) into its command word and arguments.
// A blank is the space character only.
namespace ScriptTokenizer {

// Leading blanks are skipped; the word runs to the next blank; then each argument runs from the
// character after the blank that ended the one before up to the next blank, so two blanks in a row
// give an empty argument. The quoted argument of msg (a1), link (a2) and txt (a3) skips its first
// character unseen and runs to the next '"'; the arguments after it stay empty. Text after the
// fourth argument is ignored.
ScriptLine tokenize(QStringView line);

}  // namespace ScriptTokenizer
