#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The address list "redir.txt" of the web host: line 0 the directory host's address, then pairs of
// a server name and its address. A last name line without its address belongs to no pair.
namespace AddressList {

inline constexpr QLatin1StringView FileName{"redir.txt"};

// The address of server: line 0 when server is exactly the directory host's name; otherwise the
// address of the last pair whose name is exactly server. None when nothing names it.
std::optional<QString> lookUp(const QStringList& lines, const QString& server, const QString& directoryHost);

}  // namespace AddressList
