#pragma once

#include "WhoPayload.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class GameFiles;

// Whos, the players standing in the current position in the order of the server's "who", and the
// photos the who-is-here strip Imgf shows of them, 40 pixels a player. The window paints the
// strip from whoIsHereShown.
class WhoList : public QObject {
    Q_OBJECT
public:
    static constexpr int PhotoWidth = 40;
    // Imgf, the part of WhoBitmap that is shown: six photos.
    static constexpr int StripWidth = 240;
    static constexpr int StripHeight = 50;

    // A photo ready to be read from the cache folder, for the player at slot (0 the first).
    struct Photo {
        int slot = 0;
        QString path;
        bool operator==(const Photo&) const = default;
    };

    explicit WhoList(GameFiles& files, QObject* parent = nullptr);

    const std::vector<WhoPayload::Entry>& Whos() const { return whos_; }

    // "who": Whos := the payload's pairs (an entry without a photo name of its own has none); each
    // photo PhotoName + ".bmp" is fetched into the cache when missing or stale, which may dispatch
    // events. Only the newest drawing reaches the strip: a "who" or a disconnection handled during
    // a download ends the older drawing where it stands.
    void ShowWhoIsHere(const WhoPayload& who);

    // The disconnection: nobody is shown.
    void clear();

    // The nick under x of the strip; nullopt right of the last player (or left of the strip).
    std::optional<QString> nickAt(int x) const;

signals:
    // WhoBitmap is width wide (40 a player, at least 240), filled with the ColourKey, the photos
    // drawn opaque at (40 slot, 0); Imgf shows its left 240 x 50.
    void whoIsHereShown(int width, const QList<WhoList::Photo>& photos);
    void cleared();

private:
    GameFiles& files_;
    std::vector<WhoPayload::Entry> whos_;
    quint64 drawing_ = 0;
};
