#pragma once

#include "ChatInput.h"
#include "ChatLog.h"
#include "ClientDataFiles.h"
#include "ClientDispatcher.h"
#include "ClientDownloader.h"
#include "ClientSettings.h"
#include "ClientStatus.h"
#include "ClientTransport.h"
#include "Connection.h"
#include "Deployment.h"
#include "DispatcherHandlings.h"
#include "DownloadProgress.h"
#include "EbookReader.h"
#include "EditSession.h"
#include "EventGuard.h"
#include "GameFileCache.h"
#include "GameRegisters.h"
#include "GamesLists.h"
#include "ObjectStrips.h"
#include "OnlineList.h"
#include "OwnPlayerState.h"
#include "PlaceScene.h"
#include "PlayerAdministration.h"
#include "PlayerDetails.h"
#include "PlayerLists.h"
#include "SceneJobs.h"
#include "SceneRelay.h"
#include "ScriptRunner.h"
#include "Sons.h"
#include "StopReport.h"
#include "TextHolder.h"
#include "WhoList.h"

#include <QObject>

#include <random>

class HttpFetcher;
class SecretStore;
class SoundBank;
class UdpEndpoint;
class WavPlayer;

// What the client core reaches the world through; the program gives the real ones (ClientHost),
// tests give fakes or real ones over loopback.
struct ClientPlatform {
    UdpEndpoint& udp;
    ClientTransport::BindGamePort bindGamePort;  // binds udp on the client port
    HttpFetcher& fetcher;
    const SecretStore& secrets;
    SoundBank& sounds;
    WavPlayer& wavPlayer;
};

// The client's parts, made and wired once: the settings and lists with their files, the sounds and
// the status line, the event guard, the downloads and the game file cache, the transport, the
// connection and the receive dispatcher with the handlings of those parts (the game socket's
// datagrams reach the dispatcher from construction on), and the chat. It holds no rule of its
// own beyond the order of start-up and shutdown; the window takes the parts it shows.
class ClientCore : public QObject {
    Q_OBJECT
public:
    // programDir: ProgramDir, the program's folder, ending "/".
    ClientCore(QString programDir, Deployment deployment, ClientPlatform platform, QObject* parent = nullptr);

    // The core's steps of the first activation: jogo.ini and the two lists (a status text when a
    // stored password could not be opened), then the game port.
    void firstActivation();

    // The core's steps of shutdown, once: no datagram is handled from here on; "off:" when
    // connected (a failed one stops nothing), then each file written on its own. Failures are
    // reported through the guard and kept in stopReport().
    void shutdown();
    // What the shutdown could not save; the program prints it and ends with a status not 0.
    const StopReport& stopReport() const { return stopReport_; }

    const QString& programDir() const { return programDir_; }
    const Deployment& deployment() const { return deployment_; }
    ClientSettings& settings() { return settings_; }
    PlayerLists& lists() { return lists_; }
    OwnPlayerState& player() { return player_; }
    Sons& sons() { return sons_; }
    ClientStatus& status() { return status_; }
    EventGuard& guard() { return guard_; }
    ClientDownloader& downloader() { return downloader_; }
    DownloadProgress& progress() { return progress_; }
    GameFileCache& cache() { return cache_; }
    ClientTransport& transport() { return transport_; }
    Connection& connection() { return connection_; }
    ClientDispatcher& dispatcher() { return dispatcher_; }
    ClientDataFiles& files() { return files_; }
    UdpEndpoint& udp() { return udp_; }
    WavPlayer& wavPlayer() { return wavPlayer_; }
    TextHolder& regras() { return regras_; }
    ChatLog& chatLog() { return chatLog_; }
    ChatInput& chatInput() { return chatInput_; }
    EbookReader& reader() { return reader_; }
    GamesLists& games() { return games_; }
    WhoList& whoList() { return whoList_; }
    OnlineList& onlineList() { return onlineList_; }
    PlayerDetails& playerDetails() { return playerDetails_; }
    PlayerAdministration& administration() { return administration_; }
    EditSession& editSession() { return editSession_; }
    SceneJobs& sceneJobs() { return sceneJobs_; }
    ObjectStrips& strips() { return strips_; }
    PlaceScene& scene() { return scene_; }
    // The window attaches its scene here: the place scene and the scripts draw through it.
    SceneRelay& sceneRelay() { return sceneRelay_; }
    // The client's copy of the game's registers, and the action runner with its way to the window.
    GameRegisters& registers() { return registers_; }
    ScriptRunner& runner() { return runner_; }

signals:
    // A message or a pick changed settings that the settings page shows.
    void settingsChanged();

private:
    void registerHandlings();
    void connectParts();

    QString programDir_;
    Deployment deployment_;
    UdpEndpoint& udp_;
    WavPlayer& wavPlayer_;
    ClientSettings settings_;
    PlayerLists lists_;
    OwnPlayerState player_;
    Sons sons_;
    ClientStatus status_;
    EventGuard guard_;
    ClientDownloader downloader_;
    DownloadProgress progress_;
    GameFileCache cache_;
    ClientTransport transport_;
    Connection connection_;
    ClientDispatcher dispatcher_;
    ClientDataFiles files_;
    bool shutDown_ = false;
    StopReport stopReport_;
    TextHolder regras_;
    ChatLog chatLog_;
    ChatInput chatInput_;
    DispatcherHandlings dispatcherHandlings_;
    EbookReader reader_;
    GamesLists games_;
    WhoList whoList_;
    OnlineList onlineList_;
    PlayerDetails playerDetails_;
    PlayerAdministration administration_;
    EditSession editSession_;
    SceneJobs sceneJobs_;
    ObjectStrips strips_;
    SceneRelay sceneRelay_;
    PlaceScene scene_;
    GameRegisters registers_;
    std::mt19937 scriptRandom_;  // default seed: every run of the client draws the same sequence
    ScriptRunner runner_;
};
