#pragma once

#include "AnswerBudget.h"
#include "CommandContext.h"
#include "CommandTable.h"
#include "DayLog.h"
#include "ElementFiles.h"
#include "GameRegisters.h"
#include "LoginLock.h"
#include "MailBox.h"
#include "PlayerRegistry.h"
#include "RegistrationLimit.h"
#include "RegistryBackup.h"
#include "RegistryCheckpoints.h"
#include "ServerSettings.h"
#include "StopReport.h"

#include <QDateTime>
#include <QLatin1StringView>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class Clock;
class OperatorSink;
class SecretStore;
class UdpEndpoint;

// The game server's core: the registry, the game registers, the day log and backups, the receive
// pipeline of the game socket, its dispatch table and the send routines that every command uses.
// It reaches the world only through what it is given: the program folder, the live settings, a
// datagram endpoint, a clock, an operator sink and the secret store for config.ini.
//
// Command handlers plug into its dispatch table, commands(), by code. A handler runs after the
// login steps, with the sender online. A failure it does not handle itself is thrown as
// EventError: the handling of that datagram ends there, what was done stays done, and the text
// goes to the operator. The handlers see the server only as their CommandContext.
//
// A change of the registry that is answered (a registration, crj, alt, del) is saved before its
// answer leaves: from the first such change of a turn of the event loop, every message sent waits,
// and at the turn's end (finishTurn) the turn's changes are saved together, then the messages
// leave in their order. When the save fails, each datagram that changed the registry has its
// messages replaced by one failure text to its sender; the change stays in memory and goes with
// the next save that succeeds.
class GameServer : public QObject, public CommandContext {
    Q_OBJECT
public:
    // programDir: ProgramDir, ending with "/". logDir: the folder of the day logs (the process's
    // current directory), ending with "/". The references must outlive the server.
    GameServer(QString programDir, QString logDir, ServerSettings& settings, UdpEndpoint& udp,
               const Clock& clock, OperatorSink& sink, const SecretStore& secrets, QObject* parent = nullptr);
    ~GameServer() override;

    // --- Start-up and shutdown, in this order -------------------------------------------------
    // At program start: sets the DayStamp and opens its day log, appending to what it holds.
    void openDayLog();
    // First activation: config.ini into the settings, LoadRegistry, the registers to 0, the
    // welcome status. A failure is told to the operator and the rest still runs.
    void firstActivation();
    // At the end: the answers still waiting sent after their save, the day log written, synced and
    // closed, SaveRegistry (a checkpoint), then config.ini. Each failure is told to the operator
    // and kept in stopReport(); a config.ini that existed but could not be read at start is left
    // as it is, and that too is told and kept.
    void shutdown();
    // What the last shutdown could not save; the program prints it and ends with a status not 0.
    const StopReport& stopReport() const { return stopReport_; }
    // For a harness that runs one session after another on one server, as the fuzz target does:
    // closes the day log and forgets what the session gathered besides the files and the settings
    // (the registrations and failed logins counted, the answer budgets, the answers waiting for
    // their save, the failures told, the registers), so that openDayLog and firstActivation start
    // the next session as a server just made starts.
    void forgetSession();

    // --- The receive pipeline ------------------------------------------------------------------
    // One datagram of the game socket, whole. Never throws: a failure ends this datagram's handling
    // and goes to the operator; the next datagram is handled normally.
    void UDP1DataReceived(const QByteArray& datagram, const QString& sourceAddress);

    // The end of a turn of the event loop, run by a timer of no delay once a change is to be
    // saved (a harness without an event loop calls it itself): saves the turn's changes and sends
    // what waited for them.
    void finishTurn();

    // The dispatch table that the pipeline hands each accepted request to.
    CommandTable& commands() { return commands_; }

    // --- Send routines ---------------------------------------------------------------------------
    // message is a GameMessage: code + ":" + payload. No datagram over the DatagramLimit is ever sent.
    // false for an empty address (nothing logged) and for a message whose frame would not fit
    // (the operator is told). Otherwise logs the sent line when "Log (enviado)" is on and sends
    // "u/#" + message to address, on the client port. An unresolvable host throws EventError.
    // Whatever goes to the address of the datagram being handled, by any of these routines, spends
    // that address's AnswerBudget: past it the message is dropped for that address (false; the day
    // log says so once a minute per address). What goes to other addresses is never cut.
    bool SendToPlayer(const QString& address, const QString& message) override;
    // To every online row whose Sl equals place exactly, in row order.
    void SendToPlace(const QString& place, const QString& message) override;
    void SendToAllOnline(const QString& message) override;
    // "lst:" + Nv Cd Nick "|" of every online row + "...", to every online row.
    void BroadcastPlayerList() override;
    // "who:" + PhotoName "," Nick "|" of every online row in the row's place + "...", to them.
    void SendWhoList(int row) override;
    // "rgt:" + the 50 registers.
    void SendRegisters(const QString& address) override;

    // The lst and who messages: as many whole entries as fit, always closed by "...".
    QString playerListMessage() const;
    QString whoListMessage(const QString& place) const;

    // --- Operator actions ------------------------------------------------------------------------
    // The backup button: a checkpoint that also writes today's registry backup from the same
    // bytes; a failure is told to the operator when it ends.
    void backupRegistry();

    // Runs one event's work at its boundary: EventError (or any other failure) ends it and its text
    // goes to the operator.
    void runGuarded(const std::function<void()>& work);

    // --- State ------------------------------------------------------------------------------------
    PlayerRegistry& registry() override { return registry_; }
    const PlayerRegistry& registry() const { return registry_; }
    GameRegisters& registers() override { return registers_; }
    DayLog& dayLog() { return dayLog_; }
    ServerSettings& settings() { return settings_; }
    const ServerSettings& settings() const override { return settings_; }
    const Clock& clock() const override { return clock_; }
    OperatorSink& sink() override { return sink_; }
    const ElementFiles& elements() const override { return elements_; }
    const MailBox& mail() const override { return mail_; }
    void saveRegistryChange() override;
    const QString& programDir() const { return programDir_; }
    const QString& dayStamp() const { return dayStamp_; }
    QString dayLogPath(const QString& stamp) const { return logDir_ + stamp + QStringLiteral(".txt"); }

    // Refused from 00:00 of the day before Vida: now + 1 day is later than Vida at midnight.
    static bool lifeOver(const QDateTime& now, const QDate& vida);

private:
    void runPipeline(const QString& datagram, const QString& sourceAddress, const QDateTime& now);
    void rollOverDay(const QDateTime& now);
    int registerNewPlayer(const QString& nick, const QString& password, const QString& sourceAddress,
                          const QDateTime& now);
    void refuseLogin(int row, const QString& sourceAddress, const QString& reason);
    // The turn's changes saved, and what waited for them sent (or the failure told instead).
    void saveTurn();
    void sendNow(const QString& address, const QString& message, const QString& frame);
    void checkpointFinished(const PlayerRegistry::CheckpointOutcome& outcome);

    // A message that waits for the turn's save, or the mark of a datagram whose change it is.
    struct Waiting {
        QString address;
        QString message;
        quint64 datagram = 0;
        bool change = false;
    };
    // One save of the shutdown: a failure is told to the operator and kept in the stop report.
    void stopSave(const std::function<void()>& save);
    // Whether an answer of frameBytes to the datagram being handled fits its address's budget.
    bool withinBudget(const QString& address, qsizetype frameBytes);

    QString programDir_;
    QString logDir_;
    ServerSettings& settings_;
    UdpEndpoint& udp_;
    const Clock& clock_;
    OperatorSink& sink_;
    const SecretStore& secrets_;

    PlayerRegistry registry_;
    GameRegisters registers_;
    ElementFiles elements_;
    MailBox mail_;
    DayLog dayLog_;
    RegistryBackup backup_;
    QString dayStamp_;
    QDate dayStampDate_;         // the date dayStamp_ was last compared for
    QString configSaveRefusal_;  // why config.ini must be left as it is at exit; empty: write it
    StopReport stopReport_;
    CommandTable commands_;
    RegistryCheckpoints checkpoints_;
    bool backupAsked_ = false;  // the operator's backup, told each time it fails

    quint64 datagrams_ = 0;  // counted, so what a datagram made waits under its number
    quint64 datagram_ = 0;   // the one being handled; 0 outside
    bool waiting_ = false;   // the turn has a change to save: messages wait
    std::vector<Waiting> waitingSends_;
    QTimer turnEnd_;
    RegistrationLimit registrationLimit_;
    LoginLock loginLock_;
    AnswerBudget answers_;
    // The source address and time of the datagram being handled, whose answers spend its budget;
    // empty and null outside the pipeline.
    QString answering_;
    const QDateTime* answeringAt_ = nullptr;
    std::optional<qint64> answeringMs_;  // answeringAt_ in milliseconds, once asked for
};
