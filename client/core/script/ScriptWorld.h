#pragma once

#include <random>

class GameFiles;
class GameRegisters;
class PlaceMover;
class ScenePort;
class ScriptChat;
class ServerLink;
class StatusSink;
struct OwnPlayerState;

// Everything outside the language that a script reaches, given once to the runner.
struct ScriptWorld {
    ServerLink& link;
    StatusSink& status;
    GameFiles& files;
    PlaceMover& mover;
    OwnPlayerState& player;
    GameRegisters& registers;  // the client's copy of the game's registers
    ScenePort& scene;          // drawing on the scene and the game page
    ScriptChat& chat;          // the chat log
    std::mt19937& random;  // one for the whole run of the client, never reseeded
};
