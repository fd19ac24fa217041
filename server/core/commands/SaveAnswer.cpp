/*
 * Runs a command's save and answers a WriteError: its full text goes to the operator's sink, and
 * the failed text plus the reason goes to the sender's address.
 */
#include "SaveAnswer.h"

#include "CommandContext.h"
#include "GameMessage.h"
#include "OperatorSink.h"
#include "WriteError.h"

namespace SaveAnswer {

bool done(CommandContext& context, const QString& address, const QString& failed,
          const std::function<void()>& save)
{
    try {
        save();
        return true;
    } catch (const WriteError& error) {
        context.sink().showError(error.text());
        context.SendToPlayer(address, GameMessage::status(failed + QStringLiteral(": ") + error.reason()));
        return false;
    }
}

QString cannotWrite(const QString& what)
{
    // A 200-character name from the network adds only its first NameLimit (64) characters.
    return QStringLiteral("Não foi possível gravar ") + what.left(NameLimit);
}

}  // namespace SaveAnswer
