#include "RegisterMessages.h"

#include "GameRegisters.h"
#include "IntegerText.h"

namespace RegisterMessages {

void handleRgt(GameRegisters& registers, const QString& payload)
{
    const QStringView text(payload);
    qsizetype start = 0;
    for (int index = 1; index <= GameRegisters::Count; ++index) {
        const qsizetype comma = text.indexOf(u',', start);
        if (comma < 0)
            return;
        registers.set(index, IntegerText::integer(text.sliced(start, comma - start)));
        start = comma + 1;
    }
}

void handleAtr(GameRegisters& registers, const QString& payload)
{
    const qsizetype comma = payload.indexOf(u',');
    if (comma < 0)
        return;
    const qint32 value = IntegerText::integer(QStringView(payload).sliced(comma + 1));
    const qint32 index = IntegerText::integer(QStringView(payload).first(comma));
    registers.set(index, value);
}

}  // namespace RegisterMessages
