/*
 * Builds and cuts the two datagram frames by plain concatenation and slicing at fixed positions.
 * The builders put FramePrefix first and let GameMessage::of join the code and its arguments.
 * serverFrameSize measures the overhead by building a frame around an empty payload, so it always
 * agrees with the builder. The cutters run passesFrameTest first and then read fields by position,
 * checking no separator besides the two bars.
 */
#include "Frames.h"

#include "GameMessage.h"

namespace Frames {

QString buildClientFrame(const QString& nick, const QString& password, QLatin1StringView code,
                         const QString& arguments)
{
    return FramePrefix + nick + u'|' + password + u'|' + GameMessage::of(code, arguments);
}

QString buildClientFrame(const QString& nick, const QString& password, const QString& message)
{
    return FramePrefix + nick + u'|' + password + u'|' + message;
}

QString buildServerFrame(const QString& message)
{
    return FramePrefix + message;
}

QString buildServerFrame(QLatin1StringView code, const QString& payload)
{
    return FramePrefix + GameMessage::of(code, payload);
}

bool fits(const QString& frame)
{
    return frame.size() <= DatagramLimit;
}

bool fits(QLatin1StringView code, const QString& payload)
{
    return serverFrameSize(code, payload.size()) <= DatagramLimit;
}

qsizetype serverFrameSize(QLatin1StringView code, qsizetype payloadSize)
{
    // The frame around an empty payload is the overhead, whatever the builder puts there.
    return buildServerFrame(code, QString()).size() + payloadSize;
}

qsizetype payloadRoom(QLatin1StringView code)
{
    // For code "msg" the empty frame "u/#msg:" is 7 characters long, which leaves room for 2041.
    return DatagramLimit - serverFrameSize(code, 0);
}

bool passesFrameTest(const QString& datagram)
{
    // Seven is the length of a server frame with an empty payload: the prefix, a three-letter code
    // and its ":".
    return datagram.size() >= 7 && datagram[0] == u'u' && datagram[2] == u'#';
}

std::optional<ClientFrame> cutClientFrame(const QString& datagram)
{
    if (!passesFrameTest(datagram))
        return std::nullopt;
    const qsizetype first = datagram.indexOf(u'|', 3);
    if (first < 0)
        return std::nullopt;
    const qsizetype second = datagram.indexOf(u'|', first + 1);
    if (second < 0)
        return std::nullopt;

    ClientFrame frame;
    frame.nick = datagram.mid(3, first - 3);
    frame.password = datagram.mid(first + 1, second - first - 1);
    frame.code = datagram.mid(second + 1, 3);
    // Take "u/#ana|pw|msg:oi": the bars sit at 6 and 9, giving nick "ana", password "pw" and code
    // "msg", and arguments from 14 give "oi". The character after the code is skipped unseen. A
    // bare "fc+" at the end of the datagram leaves arguments empty.
    const qsizetype argumentsStart = second + 5;
    if (argumentsStart < datagram.size())
        frame.arguments = datagram.mid(argumentsStart);
    return frame;
}

std::optional<ServerFrame> cutServerFrame(const QString& datagram)
{
    if (!passesFrameTest(datagram))
        return std::nullopt;
    ServerFrame frame;
    frame.code = datagram.mid(3, 3);
    frame.payload = datagram.mid(7);
    return frame;
}

}  // namespace Frames
