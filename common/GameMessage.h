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

// A message without arguments: code + ":".
inline QString of(QLatin1StringView code)
{
    return code + u':';
}

// The code alone, without its ":": "fc+" and "fc-" also go out so, and the server takes them the
// same way.
inline QString bare(QLatin1StringView code)
{
    return QString(code);
}

// A status text, sys.
inline QString status(const QString& text)
{
    return of(MessageCode::Sys, text);
}

}  // namespace GameMessage
