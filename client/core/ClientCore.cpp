#include "ClientCore.h"

#include "EventError.h"
#include "GameMessage.h"
#include "MessageCode.h"
#include "RegisterMessages.h"
#include "UdpEndpoint.h"
#include "WavPlayer.h"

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
                dispatcher_.UDP1DataReceived(datagram, fromIp, port);
            });
    registerHandlings();
    // A save in the code editor shows itself on the scene and the strips.
    editSession_.setScene(&scene_);
    // Data of a player that arrive while the player page is shown bring that player's objects.
    playerDetails_.setShowPlayerObjects(
        [this] { strips_.showPlayerObjects(playerDetails_.fields().objects); });
}

void ClientCore::registerHandlings()
{
    using namespace MessageCode;
    // The connection (own player state) and the game file cache.
    dispatcher_.registerHandling(Off, [this](const QString& payload) { connection_.handleOff(payload); });
    dispatcher_.registerHandling(Ddj, [this](const QString& payload) {
        scene_.ddjReceived();
        connection_.handleDdj(payload);
    });
    dispatcher_.registerHandling(Exc, [this](const QString& payload) { cache_.handleExc(payload); });
    dispatcher_.registerHandling(Url, [this](const QString& payload) {
        if (cache_.handleUrl(payload))
            emit settingsChanged();
    });

    // The chat and the dispatcher's own handlings: msg, pvt, eml, rgs, png, sys, bip, wav.
    chatLog_.registerWith(dispatcher_);
    dispatcherHandlings_.registerWith(dispatcher_);

    // The scene and the object strips register here: pos, mov, tla, obj, obp.
    dispatcher_.registerHandling(Pos, [this](const QString& payload) { scene_.handlePos(payload); });
    dispatcher_.registerHandling(Mov, [this](const QString& payload) { scene_.handleMov(payload); });
    dispatcher_.registerHandling(Tla, [this](const QString& payload) { scene_.handleTla(payload); });
    dispatcher_.registerHandling(Obj, [this](const QString& payload) { strips_.handleObj(payload); });
    dispatcher_.registerHandling(Obp, [this](const QString& payload) { strips_.handleObp(payload); });

    // The action runner registers here: aco, ins, rgt, atr.
    dispatcher_.registerHandling(Aco, [this](const QString& payload) { runner_.handleAco(payload); });
    dispatcher_.registerHandling(Ins, [this](const QString& payload) { runner_.handleIns(payload); });
    dispatcher_.registerHandling(Rgt, [this](const QString& payload) { RegisterMessages::handleRgt(registers_, payload); });
    dispatcher_.registerHandling(Atr, [this](const QString& payload) { RegisterMessages::handleAtr(registers_, payload); });

    // The who-is-here strip, the online list, the player page and in-game editing.
    dispatcher_.registerHandling(Who, [this](const QString& payload) { whoList_.ShowWhoIsHere(payload); });
    dispatcher_.registerHandling(Lst, [this](const QString& payload) { onlineList_.handleLst(payload); });
    dispatcher_.registerHandling(Inf, [this](const QString& payload) { playerDetails_.handleInf(payload); });
    dispatcher_.registerHandling(Lsj, [this](const QString& payload) { playerDetails_.handleLsj(payload); });
    dispatcher_.registerHandling(Ttj, [this](const QString& payload) { playerDetails_.handleTtj(payload); });
    dispatcher_.registerHandling(Txa, [this](const QString& payload) { editSession_.handleTxa(payload); });
    // A disconnection empties both lists; a received "off" the online list.
    connect(&connection_, &Connection::onlineListCleared, &onlineList_, &OnlineList::clear);
    connect(&connection_, &Connection::whoIsHereCleared, &whoList_, &WhoList::clear);
    connect(&connection_, &Connection::whoIsHereCleared, &playerDetails_, &PlayerDetails::disconnected);
    // What the player carries, renewed by a drop or a take, reaches the own page at once.
    connect(&connection_, &Connection::ownPlayerChanged, &playerDetails_,
            [this] { playerDetails_.ownObjectsChanged(settings_.Nick, player_.objects); });

    // The games lists register here: ldj, ifj.
    games_.registerHandlings(dispatcher_);
    connect(&games_, &GamesLists::settingsPicked, this, &ClientCore::settingsChanged);
}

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
    transport_.bindGamePort();
}

void ClientCore::shutdown()
{
    if (shutDown_)
        return;
    shutDown_ = true;
    dispatcher_.stop();
    if (player_.connected)
        guard_.run([this] { transport_.SendToServer(GameMessage::of(MessageCode::Off)); });
    for (const QString& failure : files_.save()) {
        guard_.report(failure);
        stopReport_.failed(failure);
    }
    wavPlayer_.stop();
}

#include "moc_ClientCore.cpp"
