#include "CommandTable.h"

#include "MessageCode.h"

const std::array<QLatin1StringView, CommandTable::CodeCount>& CommandTable::order()
{
    using namespace MessageCode;
    static const std::array<QLatin1StringView, CodeCount> codes{
        Msg, Png, Slc, Off, FcPlus, FcMinus, Crj, Del, Alt, Wav, Sla, Exa, Nva, Pvt, Eml,
        Tml, Inf, Spr, Mov, Atr,    Att,     Obj, Obp, Tla, Slt, Peg, Lsj, Lsm, Ins,
    };
    return codes;
}

bool CommandTable::registerCommand(QLatin1StringView code, CommandHandler handler)
{
    const auto& codes = order();
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == code) {
            handlers_[i] = std::move(handler);
            return true;
        }
    }
    return false;
}

void CommandTable::dispatch(const CommandRequest& request) const
{
    const auto& codes = order();
    for (size_t i = 0; i < codes.size(); ++i) {
        if (request.code == codes[i]) {
            if (handlers_[i])
                handlers_[i](request);
            return;
        }
    }
}
