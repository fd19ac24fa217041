#include "GameServer.h"

#include "Atrib.h"
#include "Clock.h"
#include "ConfigFile.h"
#include "DateText.h"
#include "EventError.h"
#include "Frames.h"
#include "GameMessage.h"
#include "LineFile.h"
#include "LstPayload.h"
#include "MessageCode.h"
#include "OperatorSink.h"
#include "Ports.h"
#include "RgtPayload.h"
#include "SaveAnswer.h"
#include "TextCodec.h"
#include "UdpEndpoint.h"
#include "WhoPayload.h"
#include "WriteError.h"

#include <cstdio>
#include <exception>
#include <set>

namespace {

QString configPath(const QString& programDir)
{
    return programDir + QStringLiteral("config.ini");
}

}  // namespace

GameServer::GameServer(QString programDir, QString logDir, ServerSettings& settings, UdpEndpoint& udp,
                       const Clock& clock, OperatorSink& sink, const SecretStore& secrets, QObject* parent)
    : QObject(parent),
      programDir_(std::move(programDir)),
      logDir_(std::move(logDir)),
      settings_(settings),
      udp_(udp),
      clock_(clock),
      sink_(sink),
      secrets_(secrets),
      registry_(programDir_ + QStringLiteral("cadastro.txt")),
      elements_(programDir_),
      mail_(programDir_),
      dayLog_(sink),
      backup_(programDir_, sink),
      checkpoints_(registry_, clock_),
      registrationLimit_(sink_, dayLog_),
      loginLock_(sink_)
{
    turnEnd_.setSingleShot(true);
    turnEnd_.setInterval(0);
    connect(&turnEnd_, &QTimer::timeout, this, &GameServer::finishTurn);
    connect(&registry_, &PlayerRegistry::checkpointFinished, this, &GameServer::checkpointFinished);
}

GameServer::~GameServer() = default;

// ---------------------------------------------------------------------------------------------
// Start-up and shutdown

void GameServer::openDayLog()
{
    dayStampDate_ = clock_.now().date();
    dayStamp_ = DateText::dayStamp(dayStampDate_);
    dayLog_.open(dayLogPath(dayStamp_));
}

void GameServer::firstActivation()
{
    // A save cut short by a crash leaves its temporary file, passwords and all.
    LineFile::removeTemporaryFiles(programDir_);
    runGuarded([&] { configSaveRefusal_ = ConfigFile::read(configPath(programDir_), settings_, secrets_); });
    runGuarded([&] { registry_.LoadRegistry(); });
    if (!registry_.loadNotice().isEmpty()) {
        sink_.showStatus(registry_.loadNotice());
        std::fprintf(stderr, "%s\n", registry_.loadNotice().toLocal8Bit().constData());
        std::fflush(stderr);
    }
    checkpoints_.restart();
    registers_.reset();
    sink_.showStatus(QStringLiteral("Servidor Talewyn/adventures 3.1a"));
    // A stored password that this account's key cannot open was not taken: the operator types it.
    if (!settings_.unopenedSenha.isEmpty() || !settings_.unopenedPassw.isEmpty())
        sink_.showStatus(QStringLiteral("Senha gravada ilegível em config.ini: informe-a de novo"));
}

void GameServer::shutdown()
{
    stopReport_.clear();
    // What waits for its save goes first, as at any turn's end.
    saveTurn();
    // The day log tells its operator itself.
    if (const LineFile::WriteResult closed = dayLog_.close(); !closed.ok)
        stopReport_.failed(closed.error);
    stopSave([&] { registry_.SaveRegistry(); });
    if (!configSaveRefusal_.isEmpty()) {
        sink_.showError(configSaveRefusal_);
        stopReport_.failed(configSaveRefusal_);
        return;
    }
    stopSave([&] { ConfigFile::write(configPath(programDir_), settings_, secrets_); });
}

void GameServer::stopSave(const std::function<void()>& save)
{
    try {
        save();
    } catch (const EventError& error) {
        sink_.showError(error.text());
        stopReport_.failed(error.text());
    } catch (const std::exception& error) {
        const QString text = QString::fromLocal8Bit(error.what());
        sink_.showError(text);
        stopReport_.failed(text);
    }
}

void GameServer::forgetSession()
{
    dayLog_.close();
    dayLog_.forgetReports();
    backup_.forgetReports();
    registry_.waitForCheckpoint();
    turnEnd_.stop();
    waiting_ = false;
    waitingSends_.clear();
    backupAsked_ = false;
    registrationLimit_.forget();
    loginLock_.forget();
    answers_.forget();
    registers_.reset();
    dayStamp_.clear();
    dayStampDate_ = QDate();
    configSaveRefusal_.clear();
}

void GameServer::backupRegistry()
{
    backupAsked_ = true;
    registry_.startCheckpoint(backup_.path(dayStamp_));
}

void GameServer::checkpointFinished(const PlayerRegistry::CheckpointOutcome& outcome)
{
    checkpoints_.restart();
    const bool operatorAsked = backupAsked_ && !outcome.backupPath.isEmpty();
    if (!outcome.backupPath.isEmpty())
        backupAsked_ = false;
    if (!outcome.error.isEmpty())
        sink_.showError(outcome.error);
    // A backup the file's own failure kept from being written is told with it.
    if (!outcome.backupError.isEmpty() && outcome.backupError != outcome.error)
        backup_.failed(outcome.backupPath, outcome.backupError, operatorAsked);
}

void GameServer::runGuarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const EventError& error) {
        sink_.showError(error.text());
    } catch (const std::exception& error) {
        sink_.showError(QString::fromLocal8Bit(error.what()));
    }
}

// ---------------------------------------------------------------------------------------------
// The receive pipeline

void GameServer::UDP1DataReceived(const QByteArray& datagram, const QString& sourceAddress)
{
    const QDateTime now = clock_.now();
    const QString text = TextCodec::decode(datagram);
    answers_.received(sourceAddress, datagram.size());
    // A datagram can be handled inside another one's wait: the outer one answers on afterwards,
    // and what each makes waits under its own number.
    const QString outer = std::exchange(answering_, sourceAddress);
    const QDateTime* outerAt = std::exchange(answeringAt_, &now);
    const std::optional<qint64> outerMs = std::exchange(answeringMs_, std::nullopt);
    const quint64 outerDatagram = std::exchange(datagram_, ++datagrams_);
    runGuarded([&] { runPipeline(text, sourceAddress, now); });
    answering_ = outer;
    answeringAt_ = outerAt;
    answeringMs_ = outerMs;
    datagram_ = outerDatagram;
}

void GameServer::saveRegistryChange()
{
    waiting_ = true;
    waitingSends_.push_back({answering_, QString(), datagram_, true});
    if (!turnEnd_.isActive())
        turnEnd_.start();
}

void GameServer::finishTurn()
{
    saveTurn();
    checkpoints_.check();
}

void GameServer::saveTurn()
{
    turnEnd_.stop();
    if (!waiting_)
        return;
    waiting_ = false;
    // Taken first: a send to a host name lets other datagrams run, and they wait anew.
    const std::vector<Waiting> waited = std::exchange(waitingSends_, {});
    QString failure;
    QString reason;
    try {
        registry_.saveChanges();
    } catch (const WriteError& error) {
        failure = error.text();
        reason = error.reason();
    }
    auto send = [this](const Waiting& w) {
        runGuarded([&] { sendNow(w.address, w.message, Frames::buildServerFrame(w.message)); });
    };
    if (failure.isEmpty()) {
        for (const Waiting& w : waited) {
            if (!w.change)
                send(w);
        }
        return;
    }
    // Each datagram whose change was not saved tells its sender so, with the system's reason, in
    // place of all it made; the others' messages leave.
    std::set<quint64> unsaved;
    for (const Waiting& w : waited) {
        if (w.change)
            unsaved.insert(w.datagram);
    }
    const QString answer = GameMessage::status(SaveAnswer::cannotWrite(QStringLiteral("o cadastro")) +
                                               QStringLiteral(": ") + reason);
    std::set<quint64> told;
    for (const Waiting& w : waited) {
        if (!unsaved.contains(w.datagram)) {
            if (!w.change)
                send(w);
        } else if (w.change && told.insert(w.datagram).second) {
            runGuarded([&] { SendToPlayer(w.address, answer); });
        }
    }
    sink_.showError(failure);
}

bool GameServer::lifeOver(const QDateTime& now, const QDate& vida)
{
    // On the wall clock, as the date texts are: now + 1 day is later than Vida at 00:00 exactly when
    // tomorrow lies after Vida, or is Vida and now is past midnight. (Comparing through the time
    // zone would also cost a zone lookup per datagram.)
    const QDate tomorrow = now.date().addDays(1);
    return tomorrow > vida || (tomorrow == vida && now.time() > QTime(0, 0));
}

void GameServer::runPipeline(const QString& datagram, const QString& sourceAddress, const QDateTime& now)
{
    rollOverDay(now);

    // The cut changes nothing, so it may come before the log line: among many players the
    // sender's place in the registry index then loads while the line is written.
    const std::optional<Frames::ClientFrame> frame = Frames::cutClientFrame(datagram);
    if (frame)
        registry_.prefetchLookup(frame->nick);

    if (dayLog_.logReceived())
        dayLog_.writeLine(DayLog::receivedLine(sourceAddress, now.time(), datagram));

    if (!frame)
        return;

    if (frame->nick.isEmpty() || frame->password.isEmpty()) {
        SendToPlayer(sourceAddress, GameMessage::status(QStringLiteral(" Defina um nick e uma senha!")));
        return;
    }

    // Guessed passwords and floods of registrations get no answer: one would feed them.
    if (loginLock_.locked(sourceAddress, frame->nick, now))
        return;
    int row = registry_.FindPlayer(frame->nick, frame->password);
    if (row < 0) {
        loginLock_.failed(sourceAddress, frame->nick, now);
        SendToPlayer(sourceAddress, GameMessage::status(QStringLiteral(" Este personagem já existe!")));
        return;
    }
    if (row == 0) {
        if (!registrationLimit_.allows(sourceAddress, now))
            return;
        row = registerNewPlayer(frame->nick, frame->password, sourceAddress, now);
        if (row == 0)
            return;
        registrationLimit_.registered(sourceAddress, now);
    } else {
        loginLock_.succeeded(sourceAddress, frame->nick);
        registry_.setField(row, Column::Ip, sourceAddress);
    }

    if (registry_.suspended(row)) {
        refuseLogin(row, sourceAddress, GameMessage::status(QStringLiteral("Você está suspenso!")));
        return;
    }

    const std::optional<QDate> vida = registry_.vidaDate(row);
    if (!vida)
        throw EventError(QStringLiteral("Vida de ") + registry_.row(row).Nick +
                         QStringLiteral(" não é uma data: \"") + registry_.row(row).Vida + u'"');
    if (lifeOver(now, *vida)) {
        refuseLogin(row, sourceAddress, GameMessage::status(QStringLiteral("Seu tempo de vida esgotou!")));
        return;
    }

    commands_.dispatch(CommandRequest{row, sourceAddress, frame->code, frame->arguments});
}

void GameServer::rollOverDay(const QDateTime& now)
{
    if (now.date() == dayStampDate_)
        return;
    dayStampDate_ = now.date();
    const QString stamp = DateText::dayStamp(now.date());
    if (stamp == dayStamp_)
        return;
    dayLog_.close();  // written and synced; a failure is told by the log
    dayStamp_ = stamp;
    // A day whose log is on the disk already (a restart after a clock step, a clock set back)
    // keeps what it holds. The checkpoint with the day's backup runs off this thread.
    dayLog_.open(dayLogPath(dayStamp_));
    registry_.startCheckpoint(backup_.path(dayStamp_));
}

int GameServer::registerNewPlayer(const QString& nick, const QString& password, const QString& sourceAddress,
                                  const QDateTime& now)
{
    const std::optional<QDate> vida = Player::lifeEnd(now.date(), settings_.QtDias);
    if (!vida)
        throw EventError(Player::badLifeDaysText(settings_.QtDias) + QStringLiteral(". Jogador não registrado."));

    PlayerRecord record = Player::newRow(nick, password, Player::NewPlayerLevel, settings_.PosIni,
                                         Atrib::NewPlayerAtrib, *vida);
    record.OnlineMark = Player::OnlineMarkOn;
    record.Ip = sourceAddress;

    if (!Player::newNickAllowed(nick) || !Player::textAllowed(Column::Senha, password)) {
        SendToPlayer(sourceAddress, Player::invalidTextAnswer());
        return 0;
    }
    const int row = registry_.appendRow(record);
    if (row == 0)
        throw EventError(QStringLiteral("Posição default com caractere inválido: \"") + settings_.PosIni +
                         QStringLiteral("\". Jogador não registrado."));
    saveRegistryChange();
    return row;
}

void GameServer::refuseLogin(int row, const QString& sourceAddress, const QString& reason)
{
    registry_.setField(row, Column::OnlineMark, QString());
    SendToPlayer(sourceAddress, reason);
    SendToPlayer(sourceAddress, GameMessage::of(MessageCode::Off));
}

// ---------------------------------------------------------------------------------------------
// Send routines

bool GameServer::withinBudget(const QString& address, qsizetype frameBytes)
{
    // A local time costs a look at the zone to count in milliseconds: once a datagram at most.
    if (!answeringMs_)
        answeringMs_ = answeringAt_->toMSecsSinceEpoch();
    switch (answers_.spend(address, frameBytes, *answeringMs_)) {
        case AnswerBudget::Answer::Send:
            return true;
        case AnswerBudget::Answer::Drop:
            return false;
        case AnswerBudget::Answer::DropAndTell:
            break;
    }
    dayLog_.writeLine(DayLog::noteLine(answeringAt_->time(),
                                       QStringLiteral("Respostas para ") + address +
                                           QStringLiteral(" descartadas: acabou a cota do endereço (") +
                                           QString::number(AnswerBudget::BytesPerByteReceived) +
                                           QStringLiteral(" vezes os bytes que ele envia).")));
    return false;
}

bool GameServer::SendToPlayer(const QString& address, const QString& message)
{
    if (address.isEmpty())
        return false;
    const QString frame = Frames::buildServerFrame(message);
    if (!Frames::fits(frame)) {
        sink_.showStatus(QStringLiteral("Mensagem \"") + message.left(3) + QStringLiteral("\" de ") +
                         QString::number(frame.size()) +
                         QStringLiteral(" bytes não enviada a ") + address + QStringLiteral(": o limite é ") +
                         QString::number(Frames::DatagramLimit) + QStringLiteral(" bytes."));
        return false;
    }
    if (address == answering_ && !withinBudget(address, frame.size()))
        return false;
    if (waiting_) {
        waitingSends_.push_back({address, message, datagram_, false});
        return true;
    }
    sendNow(address, message, frame);
    return true;
}

void GameServer::sendNow(const QString& address, const QString& message, const QString& frame)
{
    if (dayLog_.logSent())
        dayLog_.writeLine(DayLog::sentLine(address, clock_.now().time(), message));
    udp_.send(address, Ports::ClientPort, TextCodec::encode(frame));
}

void GameServer::SendToPlace(const QString& place, const QString& message)
{
    // A send to a host name dispatches events while it waits, and a datagram handled meanwhile may
    // change the registry: the arguments (which may be registry fields) are copied, and each step
    // finds the next online row anew.
    const QString target = place;
    const QString text = message;
    for (int r = registry_.nextOnlineIn(target, 0); r != 0; r = registry_.nextOnlineIn(target, r))
        SendToPlayer(QString(registry_.row(r).Ip), text);
}

void GameServer::SendToAllOnline(const QString& message)
{
    const QString text = message;
    for (int r = registry_.nextOnline(0); r != 0; r = registry_.nextOnline(r))
        SendToPlayer(QString(registry_.row(r).Ip), text);
}

QString GameServer::playerListMessage() const
{
    // As many whole entries as fit: one very long nick hides no player after it.
    LstPayload list;
    for (const int r : registry_.onlineRows()) {
        const PlayerRecord& record = registry_.row(r);
        list.entries.push_back({record.Nv, record.Cd, record.Nick});
    }
    return GameMessage::of(MessageCode::Lst, list.encode());
}

QString GameServer::whoListMessage(const QString& place) const
{
    WhoPayload list;
    for (const int r : registry_.onlineRowsIn(place)) {
        const PlayerRecord& record = registry_.row(r);
        list.entries.push_back({Atrib::photoName(record.Atrib), record.Nick});
    }
    return GameMessage::of(MessageCode::Who, list.encode());
}

void GameServer::BroadcastPlayerList()
{
    SendToAllOnline(playerListMessage());
}

void GameServer::SendWhoList(int row)
{
    if (!registry_.isPlayerRow(row))
        return;
    const QString place = registry_.row(row).Sl;
    SendToPlace(place, whoListMessage(place));
}

void GameServer::SendRegisters(const QString& address)
{
    SendToPlayer(address, GameMessage::of(MessageCode::Rgt, RgtPayload::of(registers_).encode()));
}

#include "moc_GameServer.cpp"
