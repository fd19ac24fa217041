#pragma once

#include <QChar>
#include <QString>

#include <array>

// The client's copy of its own player record, filled by the server's "ddj", and the connected flag.
// Scripts read the place and the objects and change the attributes.
struct OwnPlayerState {
    // energia, força, dinheiro, sorte, defesa, poder, in this order.
    static constexpr int AttributeCount = 6;

    QChar level{u'0'};
    QString place{QStringLiteral("hall")};
    QString objects;  // object names, each followed by ":"
    QString permissions{QStringLiteral("----------")};
    std::array<qint32, AttributeCount> attributes{};
    bool connected = false;

    // Start values, as at start and after a disconnect (the connected flag is the caller's).
    void resetPlayer()
    {
        level = u'0';
        place = QStringLiteral("hall");
        objects.clear();
        permissions = QStringLiteral("----------");
        attributes.fill(0);
    }
};
