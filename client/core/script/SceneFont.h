#pragma once

#include <QString>

// The font in which scripts write on the scene. Only the commands fonte, size and cor change it,
// and it keeps their values for the whole run of the client, across actions and places.
struct SceneFont {
    static constexpr int MinPoints = 1;
    static constexpr int MaxPoints = 144;

    QString name{QStringLiteral("MS Sans Serif")};
    int points = 8;
    bool bold = false;
    bool italic = false;
    quint32 colour = 0x000000;  // 0x00BBGGRR: red in the low byte

    bool operator==(const SceneFont&) const = default;
};
