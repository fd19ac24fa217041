/*
 * Holds the fixed list of 29 codes the dispatch table is built from, and forwards each request to
 * the handler stored for its code.
 */
#include "CommandTable.h"

#include "MessageCode.h"

const std::array<QLatin1StringView, CommandTable::CodeCount>& CommandTable::order()
{
    using namespace MessageCode;
    // A function-local static, built once on first call, so the reference handed to table_ stays
    // valid for the program's life.
    static const std::array<QLatin1StringView, CodeCount> codes{
        Msg, Png, Slc, Off, FcPlus, FcMinus, Crj, Del, Alt, Wav, Sla, Exa, Nva, Pvt, Eml,
        Tml, Inf, Spr, Mov, Atr,    Att,     Obj, Obp, Tla, Slt, Peg, Lsj, Lsm, Ins,
    };
    return codes;
}

void CommandTable::dispatch(const CommandRequest& request) const
{
    // A code outside the list, or one with no handler, is dropped without any reply.
    if (const CommandHandler* handler = table_.find(request.code))
        (*handler)(request);
}
