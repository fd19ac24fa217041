/*
 * Gives command families a real registry and command table, and turns every send routine into one
 * line appended to sent, so a test compares sent with the lines it expects.
 */
#include "FakeCommandContext.h"

int FakeCommandContext::addPlayer(const RegistryRow& row, const QString& address)
{
    // record() gives the row offline; only a non-empty address marks it online at that address.
    PlayerRecord record = row.record();
    if (!address.isEmpty()) {
        record.OnlineMark = Player::OnlineMarkOn;
        record.Ip = address;
    }
    return playerRegistry.appendRow(record);
}

void FakeCommandContext::receive(int row, const QString& code, const QString& arguments)
{
    // The address is read from the registry at dispatch time, so an Ip changed by an earlier
    // command is the one used.
    table.dispatch(CommandRequest{row, playerRegistry.row(row).Ip, code, arguments});
}

bool FakeCommandContext::SendToPlayer(const QString& address, const QString& message)
{
    // An empty address notes nothing and reports the send as failed.
    if (address.isEmpty())
        return false;
    sent.append(QStringLiteral("player ") + address + QStringLiteral(" <- ") + message);
    return true;
}

void FakeCommandContext::SendToPlace(const QString& place, const QString& message)
{
    sent.append(QStringLiteral("place ") + place + QStringLiteral(" <- ") + message);
}

void FakeCommandContext::SendToAllOnline(const QString& message)
{
    sent.append(QStringLiteral("all <- ") + message);
}

void FakeCommandContext::BroadcastPlayerList()
{
    sent.append(QStringLiteral("lst"));
}

void FakeCommandContext::SendWhoList(int row)
{
    sent.append(QStringLiteral("who ") + QString::number(row));
}

void FakeCommandContext::SendRegisters(const QString& address)
{
    sent.append(QStringLiteral("rgt ") + address);
}
