#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// IPv4 addresses as the programs write them: four decimal groups of 0 to 255 joined by ".", with
// no leading zero, the one form a socket's source address is given in. Two such texts are equal
// exactly when their numbers are.
namespace Ipv4Text {

// The address's number (first group in the high byte), or nullopt for any other text.
std::optional<quint32> parse(QStringView text);

QString format(quint32 address);

}  // namespace Ipv4Text
