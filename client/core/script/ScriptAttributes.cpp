/*
 * Maps script attribute names to indices by a linear search over Atrib's names, and maps indices
 * to Atrib fields by a fixed offset.
 */
#include "ScriptAttributes.h"

#include "Atrib.h"
#include "OwnPlayerState.h"

namespace ScriptAttributes {

// Keeps the player's attribute array and Atrib's name list the same length.
static_assert(OwnPlayerState::AttributeCount == Atrib::AttributeCount);

int indexOf(QStringView name)
{
    for (int i = 0; i < Atrib::AttributeCount; ++i) {
        if (name == Atrib::AttributeNames[size_t(i)])
            return i;
    }
    return -1;
}

int field(int index)
{
    return Atrib::FirstAttributeField + index;
}

}  // namespace ScriptAttributes
