#pragma once

#include <array>

// The client's ten interface sounds (`Sons`), by index: each is carried as the clip of its name.
namespace ClientSounds {

inline constexpr int Count = 10;
inline constexpr std::array<const char*, Count> Names{
    {"bot1", "bot2", "tecla", "enter", "botao", "erro", "atencao", "dindon", "click", "toctoc"}};

}  // namespace ClientSounds
