#pragma once

#include "CommandContext.h"
#include "CommandTable.h"
#include "ElementFiles.h"
#include "FakeClock.h"
#include "GameRegisters.h"
#include "MailBox.h"
#include "PlayerRegistry.h"
#include "RecordingSink.h"
#include "RegistryRow.h"
#include "ServerSettings.h"

#include <QStringList>
#include <QTemporaryDir>

// What a command family sees, without a server: a real registry, registers, element files and
// mail boxes over a temporary ProgramDir, and send routines that only note each call as one line,
//     "player <address> <- <message>", "place <place> <- <message>", "all <- <message>",
//     "lst", "who <row>", "rgt <address>".
class FakeCommandContext final : public CommandContext {
public:
    QTemporaryDir dir;
    QString programDir = dir.path() + u'/';
    ServerSettings serverSettings;
    FakeClock fakeClock;
    RecordingSink recordingSink;
    PlayerRegistry playerRegistry{programDir + QStringLiteral("cadastro.txt")};
    GameRegisters gameRegisters;
    ElementFiles elementFiles{programDir};
    MailBox mailBoxes{programDir};
    CommandTable table;
    QStringList sent;

    // Appends the player, online at address when that is not empty; returns its row.
    int addPlayer(const RegistryRow& row, const QString& address = QString());

    // Runs code:arguments from the row's player, at its recorded address, through the table.
    void receive(int row, const QString& code, const QString& arguments = QString());

    PlayerRegistry& registry() override { return playerRegistry; }
    GameRegisters& registers() override { return gameRegisters; }
    const ServerSettings& settings() const override { return serverSettings; }
    const Clock& clock() const override { return fakeClock; }
    OperatorSink& sink() override { return recordingSink; }
    const ElementFiles& elements() const override { return elementFiles; }
    const MailBox& mail() const override { return mailBoxes; }
    // Saves at once: a family's tests read the file right after the command.
    void saveRegistryChange() override { playerRegistry.SaveRegistry(); }

    bool SendToPlayer(const QString& address, const QString& message) override;
    void SendToPlace(const QString& place, const QString& message) override;
    void SendToAllOnline(const QString& message) override;
    void BroadcastPlayerList() override;
    void SendWhoList(int row) override;
    void SendRegisters(const QString& address) override;
};
