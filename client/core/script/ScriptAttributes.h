#pragma once

#include <QStringView>

// The six player attributes as scripts name them, in the order of OwnPlayerState::attributes.
namespace ScriptAttributes {

enum Index { Energia, Forca, Dinheiro, Sorte, Defesa, Poder };

// 0 for "energia" to 5 for "poder" ("força", "dinheiro", "sorte", "defesa" between), compared
// exactly; -1 for any other name.
int indexOf(QStringView name);

// The Atrib field that "att:" names for the attribute at index: 2 for energia to 7 for poder.
int field(int index);

}  // namespace ScriptAttributes
