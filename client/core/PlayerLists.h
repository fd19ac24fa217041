#pragma once

#include "LineList.h"

// The two lists the client keeps between runs: the registered players of the player page
// (jogadores.txt) and my games (jogos.txt), each line a game padded to 16 characters, the nick,
// "," and the password, held in clear while the program runs.
struct PlayerLists {
    LineList Jogadores;
    LineList Jogos;
};
