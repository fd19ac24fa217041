/*
 * Checks the limit per address before the game's limit. A registration is counted in both only
 * when registered is called, so a refused attempt adds to neither.
 */
#include "RegistrationLimit.h"

#include "DayLog.h"
#include "OperatorSink.h"

namespace {

// One fixed key under which every registration of the game is counted together.
const QString GameKey;

}  // namespace

RegistrationLimit::RegistrationLimit(OperatorSink& sink, DayLog& log) : sink_(sink), log_(log) {}

bool RegistrationLimit::allows(const QString& address, const QDateTime& now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    if (registered_.full(address, nowMs)) {
        // told_ allows one event per window, so the status line hears of one address at most once
        // a minute, however often it is refused.
        if (!told_.full(address, nowMs)) {
            told_.add(address, nowMs);
            sink_.showStatus(QStringLiteral("Registro automático suspenso para ") + address +
                             QStringLiteral(": mais de ") + QString::number(MaxPlayers) +
                             QStringLiteral(" jogadores novos em um minuto."));
        }
        return false;
    }
    if (gameRegistered_.full(GameKey, nowMs)) {
        if (!gameTold_.full(GameKey, nowMs)) {
            gameTold_.add(GameKey, nowMs);
            const QString text = QStringLiteral("Registro automático suspenso: mais de ") +
                                 QString::number(MaxGamePlayers) +
                                 QStringLiteral(" jogadores novos no jogo em um minuto.");
            log_.writeLine(DayLog::noteLine(now.time(), text));
        }
        return false;
    }
    return true;
}

void RegistrationLimit::registered(const QString& address, const QDateTime& now)
{
    registered_.add(address, now.toMSecsSinceEpoch());
    gameRegistered_.add(GameKey, now.toMSecsSinceEpoch());
}

void RegistrationLimit::forget()
{
    // New instances drop every key at once and bring back the default sweep threshold.
    registered_ = RecentEvents(MaxPlayers, WindowMs);
    told_ = RecentEvents(1, WindowMs);
    gameRegistered_ = RecentEvents(MaxGamePlayers, WindowMs);
    gameTold_ = RecentEvents(1, WindowMs);
}
