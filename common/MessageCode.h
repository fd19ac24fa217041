#pragma once

#include <QLatin1StringView>

// The three-character message codes of the game protocol. Codes are compared exactly, letter case
// included.
namespace MessageCode {

// Client to server (also answered by the server under the same code where noted in the handlers).
inline constexpr QLatin1StringView Slc{"slc"};
inline constexpr QLatin1StringView Off{"off"};
inline constexpr QLatin1StringView Png{"png"};
inline constexpr QLatin1StringView FcPlus{"fc+"};
inline constexpr QLatin1StringView FcMinus{"fc-"};
inline constexpr QLatin1StringView Msg{"msg"};
inline constexpr QLatin1StringView Pvt{"pvt"};
inline constexpr QLatin1StringView Eml{"eml"};
inline constexpr QLatin1StringView Tml{"tml"};
inline constexpr QLatin1StringView Lsj{"lsj"};
inline constexpr QLatin1StringView Lsm{"lsm"};
inline constexpr QLatin1StringView Ins{"ins"};
inline constexpr QLatin1StringView Wav{"wav"};
inline constexpr QLatin1StringView Crj{"crj"};
inline constexpr QLatin1StringView Del{"del"};
inline constexpr QLatin1StringView Alt{"alt"};
inline constexpr QLatin1StringView Inf{"inf"};
inline constexpr QLatin1StringView Spr{"spr"};
inline constexpr QLatin1StringView Sla{"sla"};
inline constexpr QLatin1StringView Exa{"exa"};
inline constexpr QLatin1StringView Nva{"nva"};
inline constexpr QLatin1StringView Mov{"mov"};
inline constexpr QLatin1StringView Atr{"atr"};
inline constexpr QLatin1StringView Att{"att"};
inline constexpr QLatin1StringView Obj{"obj"};
inline constexpr QLatin1StringView Obp{"obp"};
inline constexpr QLatin1StringView Tla{"tla"};
inline constexpr QLatin1StringView Slt{"slt"};
inline constexpr QLatin1StringView Peg{"peg"};
inline constexpr QLatin1StringView Jdo{"jdo"};
inline constexpr QLatin1StringView Ifj{"ifj"};

// Server to client only.
inline constexpr QLatin1StringView Sys{"sys"};
inline constexpr QLatin1StringView Ddj{"ddj"};
inline constexpr QLatin1StringView Lst{"lst"};
inline constexpr QLatin1StringView Who{"who"};
inline constexpr QLatin1StringView Rgt{"rgt"};
inline constexpr QLatin1StringView Rgs{"rgs"};
inline constexpr QLatin1StringView Pos{"pos"};
inline constexpr QLatin1StringView Aco{"aco"};
inline constexpr QLatin1StringView Txa{"txa"};
inline constexpr QLatin1StringView Bip{"bip"};
inline constexpr QLatin1StringView Ttj{"ttj"};

// Directory service.
inline constexpr QLatin1StringView Atv{"atv"};
inline constexpr QLatin1StringView Atf{"atf"};
inline constexpr QLatin1StringView Ldj{"ldj"};

// Sent to the client by no program of this system; handled when they come from its server.
inline constexpr QLatin1StringView Exc{"exc"};
inline constexpr QLatin1StringView Url{"url"};

}  // namespace MessageCode
