/*
 * Builds every client part, wires them together, and runs start-up and shutdown. The constructor
 * hands each part references to the parts it needs, sends the game socket's datagrams to the
 * dispatcher, registers one handling per received code and connects the parts' signals.
 * firstActivation must run before the parts depend on the files' contents: it loads the files,
 * takes stock of the cache, then binds the game port. shutdown stops datagram handling, says "off"
 * to the server when connected, writes the files and stops sound, and runs its steps only once.
 */
#include "ClientCore.h"

#include "AtrPayload.h"
#include "BipPayload.h"
#include "DdjPayload.h"
#include "ElementReply.h"
#include "EventError.h"
#include "GameMessage.h"
#include "InfPayload.h"
#include "LsjPayload.h"
#include "LstPayload.h"
#include "MessageCode.h"
#include "RegisterMessages.h"
#include "RgtPayload.h"
#include "TtjPayload.h"
#include "UdpEndpoint.h"
#include "WavPlayer.h"

// Members are built in the order the header declares them, not in this list's order. Each part
// here takes references only to members declared above it, so nothing is used before it exists.
// Keep that true when adding or reordering a member.
ClientCore::ClientCore(QString programDir, Deployment deployment, ClientPlatform platform, QObject* parent)
    : QObject(parent),
      programDir_(std::move(programDir)),
      deployment_(std::move(deployment)),
      udp_(platform.udp),
      wavPlayer_(platform.wavPlayer),
      settings_(ClientSettings::defaults(deployment_)),
      sons_(platform.sounds),
      status_(sons_),
      guard_(status_),
      downloader_(platform.fetcher, settings_),
      progress_(platform.fetcher, status_),
      cache_(programDir_, settings_, downloader_, status_),
      transport_(settings_, deployment_, programDir_, udp_, std::move(platform.bindGamePort), downloader_,
                 status_),
      connection_(settings_, player_, transport_, status_),
      dispatcher_(transport_, guard_),
      files_(programDir_, settings_, lists_, platform.secrets),
      chatLog_(regras_, transport_, status_),
      chatInput_(settings_, player_, transport_, status_, sons_),
      dispatcherHandlings_(transport_, status_, cache_, wavPlayer_, sons_),
      // The news lie under the web host's fixed base, that of the default game files.
      reader_(programDir_, deployment_.defaultUrl(), settings_, connection_, downloader_, progress_, status_),
      games_(settings_, lists_.Jogos, player_, transport_, status_),
      whoList_(cache_),
      playerDetails_(player_, transport_, status_, sons_, cache_, lists_.Jogadores, regras_,
                     [this] { connection_.reportAway(); }),
      administration_(playerDetails_, player_, transport_, status_),
      editSession_(settings_, player_, transport_, status_),
      sceneJobs_(guard_, [this] { return downloader_.busy(); }),
      strips_({transport_, status_, sons_, cache_, player_, editSession_, regras_}),
      scene_({transport_, status_, cache_, player_, strips_, editSession_, regras_, sceneJobs_, sceneRelay_}),
      runner_(
          {transport_, status_, cache_, scene_, player_, registers_, sceneRelay_, chatLog_, scriptRandom_})
{
    // The one place the game socket meets the dispatcher: every datagram of UDP1 is handed over,
    // until shutdown stops the dispatcher.
    connect(&udp_, &UdpEndpoint::datagramReceived, this,
            [this](const QByteArray& datagram, const QString& fromIp, quint16 port) {
                // The sender's port is passed on but the dispatcher does not look at it; only the
                // address is compared with the current server.
                dispatcher_.UDP1DataReceived(datagram, fromIp, port);
            });
    registerHandlings();
    connectParts();
}

// Each of the 29 codes of ClientDispatcher::order() gets one handling here, so no code the table
// knows is silently dropped. A code outside the table would make registerHandling throw
// std::logic_error and end construction.
void ClientCore::registerHandlings()
{
    // Every code the client takes, in the order of ClientDispatcher::order(), with its payload
    // type where it has fields.
    using namespace MessageCode;
    ClientDispatcher& d = dispatcher_;
    d.registerHandling(Msg, [this](const QString& payload) { chatLog_.handleMsg(payload); });
    d.registerHandling(Pvt, [this](const QString& payload) { chatLog_.handlePvt(payload); });
    d.registerHandling(Eml, [this](const QString& payload) { chatLog_.handleEml(payload); });
    // The payload of "png" is ignored; only its arrival matters.
    d.registerHandling(Png, [this](const QString&) { dispatcherHandlings_.handlePng(); });
    d.registerHandling(Sys, [this](const QString& payload) { dispatcherHandlings_.handleSys(payload); });
    d.registerHandling<BipPayload>(Bip,
                                   [this](const BipPayload& bip) { dispatcherHandlings_.handleBip(bip); });
    d.registerHandling(Off, [this](const QString& payload) { connection_.handleOff(payload); });
    // The scene is told first; the connection then acts on the decoded payload.
    d.registerHandling<DdjPayload>(Ddj, [this](const DdjPayload& ddj) {
        scene_.ddjReceived();
        connection_.handleDdj(ddj);
    });
    // The online list takes the decoded list; the connection clears it on disconnection or "off"
    // (see connectParts).
    d.registerHandling<LstPayload>(Lst, [this](const LstPayload& lst) { onlineList_.handleLst(lst); });
    d.registerHandling(Wav, [this](const QString& payload) { dispatcherHandlings_.handleWav(payload); });
    d.registerHandling<ElementReply>(Pos, [this](const ElementReply& reply) { scene_.handlePos(reply); });
    d.registerHandling<ElementReply>(Mov, [this](const ElementReply& reply) { scene_.handleMov(reply); });
    // The runner reads an action's text whole.
    d.registerHandling<ElementReply>(Aco,
                                     [this](const ElementReply& reply) { runner_.handleAco(reply.text); });
    d.registerHandling<ElementReply>(Txa,
                                     [this](const ElementReply& reply) { editSession_.handleTxa(reply); });
    d.registerHandling(Exc, [this](const QString& payload) { cache_.handleExc(payload); });
    // Fills Regras and RulesHeader; a header starting with "1" also sends "fc+" and changes the
    // game page layout.
    d.registerHandling<ElementReply>(Rgs, [this](const ElementReply& reply) { chatLog_.handleRgs(reply); });
    d.registerHandling<WhoPayload>(Who, [this](const WhoPayload& who) { whoList_.ShowWhoIsHere(who); });
    d.registerHandling<InfPayload>(Inf, [this](const InfPayload& inf) { playerDetails_.handleInf(inf); });
    // Registers go to free functions that update registers_, the copy the script runner reads.
    d.registerHandling<RgtPayload>(
        Rgt, [this](const RgtPayload& rgt) { RegisterMessages::handleRgt(registers_, rgt); });
    d.registerHandling<AtrPayload>(
        Atr, [this](const AtrPayload& atr) { RegisterMessages::handleAtr(registers_, atr); });
    d.registerHandling<ElementReply>(Obj, [this](const ElementReply& reply) { strips_.handleObj(reply); });
    d.registerHandling<ElementReply>(Obp, [this](const ElementReply& reply) { strips_.handleObp(reply); });
    d.registerHandling<ElementReply>(Tla, [this](const ElementReply& reply) { scene_.handleTla(reply); });
    d.registerHandling(Url, [this](const QString& payload) {
        // The settings page is refreshed only when the cache reports that the game files' address
        // changed.
        if (cache_.handleUrl(payload))
            emit settingsChanged();
    });
    // Regras keeps the list's text as it came.
    d.registerHandling<LsjPayload>(
        Lsj, [this](const QString& text, const LsjPayload& lsj) { playerDetails_.handleLsj(text, lsj); });
    d.registerHandling<TtjPayload>(Ttj, [this](const TtjPayload& ttj) { playerDetails_.handleTtj(ttj); });
    d.registerHandling(Ins, [this](const QString& payload) { runner_.handleIns(payload); });
    d.registerHandling(Ldj, [this](const QString& payload) { games_.handleLdj(payload); });
    d.registerHandling(Ifj, [this](const QString& payload) { games_.handleIfj(payload); });
}

// Signal wiring between parts, made once after the handlings so both are in place before the
// constructor returns.
void ClientCore::connectParts()
{
    // A save in the code editor shows itself on the scene and the strips.
    followEditorSaves(editSession_, scene_, strips_);
    // Data of a player that arrive while the player page is shown bring that player's objects.
    playerDetails_.setShowPlayerObjects(
        [this] { strips_.showPlayerObjects(playerDetails_.fields().objects); });
    // A disconnection empties both lists; a received "off" the online list.
    connect(&connection_, &Connection::onlineListCleared, &onlineList_, &OnlineList::clear);
    // One signal feeds two receivers: the who-is-here list empties and the player details learn of
    // the disconnection.
    connect(&connection_, &Connection::whoIsHereCleared, &whoList_, &WhoList::clear);
    connect(&connection_, &Connection::whoIsHereCleared, &playerDetails_, &PlayerDetails::disconnected);
    // What the player carries, renewed by a drop or a take, reaches the own page at once.
    connect(&connection_, &Connection::ownPlayerChanged, &playerDetails_,
            [this] { playerDetails_.ownObjectsChanged(settings_.Nick, player_.objects); });
    // A settings pick from the games lists is re-emitted as the core's own settingsChanged, so the
    // window listens in one place.
    connect(&games_, &GamesLists::settingsPicked, this, &ClientCore::settingsChanged);
}

// Files first: settings_, which the cache and the settings page were given, holds jogo.ini's
// values before takeStock runs and settingsChanged is emitted.
void ClientCore::firstActivation()
{
    files_.load();
    cache_.takeStock();
    emit settingsChanged();
    // A stored password that this account's key cannot open was not taken: the player types it.
    if (!settings_.unopenedSenha.isEmpty())
        status_.ShowStatus(Sons::Erro, QStringLiteral("Senha gravada ilegível: informe sua senha"));
    else if (files_.unopenedGames() > 0)
        status_.ShowStatus(Sons::Erro, QStringLiteral("Há senhas ilegíveis na sua lista de jogos"));
    // The game port is bound last, once settings are loaded; from then on datagrams can arrive.
    transport_.bindGamePort();
}

void ClientCore::shutdown()
{
    // A second call, e.g. from both a close event and program exit, does nothing.
    if (shutDown_)
        return;
    shutDown_ = true;
    // Stopping the dispatcher before sending "off" means no reply or late datagram is handled
    // while the parts are being torn down.
    dispatcher_.stop();
    if (player_.connected)
        guard_.run([this] { transport_.SendToServer(GameMessage::of(MessageCode::Off)); });
    // Each failure goes both to the status line and to stopReport_, which the program prints
    // before exiting with a non-zero status.
    for (const QString& failure : files_.save()) {
        guard_.report(failure);
        stopReport_.failed(failure);
    }
    wavPlayer_.stop();
}

#include "moc_ClientCore.cpp"
