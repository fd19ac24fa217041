/*
 * Writes register values sent by the server into GameRegisters. Each text is converted with
 * IntegerText::integer, which throws when the text is no number.
 */
#include "RegisterMessages.h"

#include "AtrPayload.h"
#include "GameRegisters.h"
#include "IntegerText.h"
#include "RgtPayload.h"

namespace RegisterMessages {

void handleRgt(GameRegisters& registers, const RgtPayload& rgt)
{
    const QStringList& values = rgt.values;
    // Registers count from 1: values[0] goes into register 1.
    for (qsizetype k = 0; k < values.size(); ++k)
        registers.set(int(k) + 1, IntegerText::integer(values[k]));
}

void handleAtr(GameRegisters& registers, const AtrPayload& atr)
{
    const qint32 value = IntegerText::integer(atr.value);
    const qint32 index = IntegerText::integer(atr.index);
    registers.set(index, value);
}

}  // namespace RegisterMessages
