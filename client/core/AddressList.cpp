#include "AddressList.h"

namespace AddressList {

std::optional<QString> lookUp(const QStringList& lines, const QString& server, const QString& directoryHost)
{
    if (server == directoryHost)
        return lines.isEmpty() ? std::nullopt : std::optional<QString>(lines.front());
    std::optional<QString> address;
    for (qsizetype name = 1; name + 1 < lines.size(); name += 2) {
        if (lines[name] == server)
            address = lines[name + 1];  // every pair is visited: the last one wins
    }
    return address;
}

}  // namespace AddressList
