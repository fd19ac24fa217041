#include "RegistrationLimit.h"

#include "OperatorSink.h"

RegistrationLimit::RegistrationLimit(OperatorSink& sink) : sink_(sink) {}

bool RegistrationLimit::allows(const QString& address, const QDateTime& now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    if (!registered_.full(address, nowMs))
        return true;
    if (!told_.full(address, nowMs)) {
        told_.add(address, nowMs);
        sink_.showStatus(QStringLiteral("Registro automático suspenso para ") + address + QStringLiteral(": mais de ") +
                         QString::number(MaxPlayers) + QStringLiteral(" jogadores novos em um minuto."));
    }
    return false;
}

void RegistrationLimit::registered(const QString& address, const QDateTime& now)
{
    registered_.add(address, now.toMSecsSinceEpoch());
}

void RegistrationLimit::forget()
{
    registered_ = RecentEvents(MaxPlayers, WindowMs);
    told_ = RecentEvents(1, WindowMs);
}
