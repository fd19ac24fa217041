#pragma once

#include <QString>

class GameFiles;
class ServerLink;
class Sons;
class StatusSink;
class WavPlayer;
struct BipPayload;

// The receive dispatcher's own small handlings: "png" answered, "sys" and "bip" on the status
// line, and "wav", a sound of the game played from the cache.
class DispatcherHandlings {
public:
    DispatcherHandlings(ServerLink& link, StatusSink& status, GameFiles& files, WavPlayer& player,
                        const Sons& sons);

    // "png": "png:" goes back; the payload is not read.
    void handlePng();
    // "sys": the whole payload on the status line with sound 5, a leading blank included.
    void handleSys(const QString& payload);
    // "bip": sound index '0' to '9', then the text. Any other first character, or an empty
    // payload, throws the conversion error: nothing is played or shown.
    void handleBip(const BipPayload& bip);
    // "wav": name + ".wav" made ready in the game's cache (a name with a folder part or a drive is
    // refused there); the player takes it unless it holds it already, starts it while sound is
    // on, and rewinds it. A file it cannot play throws its error.
    void handleWav(const QString& payload);

private:
    ServerLink& link_;
    StatusSink& status_;
    GameFiles& files_;
    WavPlayer& player_;
    const Sons& sons_;
};
