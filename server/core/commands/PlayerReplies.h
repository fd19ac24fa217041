#pragma once

#include <QString>

struct PlayerRecord;

// The replies that carry a registry row.
namespace PlayerReplies {

// ddj: the row as its own player sees it.
QString ddjMessage(const PlayerRecord& record);

// inf: the target's row, with its password only to an asker of level "9".
QString infMessage(const PlayerRecord& target, const PlayerRecord& asker);

}  // namespace PlayerReplies
