#pragma once

#include <QLatin1StringView>

// "jogo.inf": the game's description, free text edited whole on the utilities page and sent to
// nobody.
namespace GameDescription {

inline constexpr QLatin1StringView FileName{"jogo.inf"};

}  // namespace GameDescription
