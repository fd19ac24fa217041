#pragma once

#include "MessageCode.h"

#include <QLatin1StringView>
#include <QString>

// One message of the game protocol: code + ":" + payload. It is what follows "u/#" in a
// ServerFrame and the second "|" in a ClientFrame.
namespace GameMessage {

inline QString of(QLatin1StringView code, const QString& payload)
{
    return code + u':' + payload;
}

// A status text, sys.
inline QString status(const QString& text)
{
    return of(MessageCode::Sys, text);
}

}  // namespace GameMessage
