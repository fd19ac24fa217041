#pragma once

class GameRegisters;
struct AtrPayload;
struct RgtPayload;

// The server's messages that keep the client's copy of the game registers: all 50 on entering a
// game ("rgt"), and one after any player's reg command ("atr"). A value that is no number throws
// the conversion error, after the registers before it have taken theirs.
namespace RegisterMessages {

// "rgt": value k, up to its ",", into register k, for k = 1 to 50, each keeping its low 16 bits. A
// value without its closing "," is ignored, and so is everything after the 50th.
void handleRgt(GameRegisters& registers, const RgtPayload& rgt);

// "atr": index + "," + value; the value is read first, then the index. No "," ignores the message
// (it does not decode); an index outside 1 to 50 changes nothing. No reply is sent.
void handleAtr(GameRegisters& registers, const AtrPayload& atr);

}  // namespace RegisterMessages
