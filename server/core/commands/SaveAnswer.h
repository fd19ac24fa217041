#pragma once

#include <QString>

#include <functional>

class CommandContext;

// A command's save that fails on the disk (full, failing): the sender is answered what could not
// be done and the system's reason, "Não foi possível gravar sala: " + the reason, and the
// operator is told the whole failure with the file's path. Nobody else hears of what failed, and
// the command goes no further, so what it would have changed stays as it was: the player may send
// it again once the disk has room.
namespace SaveAnswer {

// The longest name that an answer repeats: the name came from the network.
constexpr qsizetype NameLimit = 64;

// Runs save; true when it succeeded. A WriteError is answered as above and gives false; any other
// failure goes on to the event's boundary. failed: "Não foi possível gravar " + what, say.
bool done(CommandContext& context, const QString& address, const QString& failed,
          const std::function<void()>& save);

// "Não foi possível gravar " + what, what cut to NameLimit characters.
QString cannotWrite(const QString& what);

}  // namespace SaveAnswer
