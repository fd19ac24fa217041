#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

// The two datagram frames of the game protocol, as text (one character per byte, see TextCodec).
//   ClientFrame: "u/#" + nick + "|" + password + "|" + code + ":" + arguments
//   ServerFrame: "u/#" + code + ":" + payload
namespace Frames {

// No datagram, frame included, is longer than this: senders ask fits() before they send, and the
// endpoint refuses anything longer.
inline constexpr int DatagramLimit = 2048;

inline constexpr QLatin1StringView FramePrefix{"u/#"};

// Closes the lst and who payloads.
inline constexpr QLatin1StringView ListTerminator{"..."};

struct ClientFrame {
    QString nick;
    QString password;
    QString code;
    QString arguments;
};

struct ServerFrame {
    QString code;
    QString payload;
};

QString buildClientFrame(const QString& nick, const QString& password, QLatin1StringView code,
                         const QString& arguments);

// message is what follows the second "|": the code, as a rule ":" and the arguments, but "fc+" and
// "fc-" also go out without the ":".
QString buildClientFrame(const QString& nick, const QString& password, const QString& message);

// message is a GameMessage: code + ":" + payload.
QString buildServerFrame(const QString& message);
QString buildServerFrame(QLatin1StringView code, const QString& payload);

// The fit rule: whether a built frame goes out as one datagram.
bool fits(const QString& frame);
// Whether the ServerFrame of code and payload fits, without building it.
bool fits(QLatin1StringView code, const QString& payload);
// The length of buildServerFrame(code, payload) for a payload of that many characters.
qsizetype serverFrameSize(QLatin1StringView code, qsizetype payloadSize);
// How many payload characters a ServerFrame of that code has room for.
qsizetype payloadRoom(QLatin1StringView code);

// At least 7 characters, the 1st "u" and the 3rd "#"; the 2nd is not looked at.
bool passesFrameTest(const QString& datagram);

// Cuts a ClientFrame as the game server's game socket does; nullopt when the frame test fails or
// the two "|" after the prefix are missing.
std::optional<ClientFrame> cutClientFrame(const QString& datagram);

// Cuts a ServerFrame as the client and the directory socket do: code from characters 4 to 6,
// payload from character 8, the 7th skipped unseen.
std::optional<ServerFrame> cutServerFrame(const QString& datagram);

}  // namespace Frames
