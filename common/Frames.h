#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

// The two datagram frames of the game protocol, as text (one character per byte, see TextCodec).
//   ClientFrame: "u/#" + nick + "|" + password + "|" + code + ":" + arguments
//   ServerFrame: "u/#" + code + ":" + payload
namespace Frames {

// No datagram, frame included, is longer than this; every sender checks before it sends.
inline constexpr int DatagramLimit = 2048;

inline constexpr QLatin1StringView FramePrefix{"u/#"};

// Closes the lst and who payloads.
inline constexpr QLatin1StringView ListTerminator{"..."};

// Length of a ServerFrame around its payload: "u/#" + code + ":".
inline constexpr int ServerFrameOverhead = 7;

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

// At least 7 characters, the 1st "u" and the 3rd "#"; the 2nd is not looked at.
bool passesFrameTest(const QString& datagram);

// Cuts a ClientFrame as the game server's game socket does; nullopt when the frame test fails or
// the two "|" after the prefix are missing.
std::optional<ClientFrame> cutClientFrame(const QString& datagram);

// Cuts a ServerFrame as the client and the directory socket do: code from characters 4 to 6,
// payload from character 8, the 7th skipped unseen.
std::optional<ServerFrame> cutServerFrame(const QString& datagram);

}  // namespace Frames
