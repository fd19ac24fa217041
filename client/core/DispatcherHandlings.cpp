/*
 * Answers or shows the dispatcher's small messages; "wav" goes through GameFiles to make the file
 * ready in the cache, then to the WavPlayer.
 */
#include "DispatcherHandlings.h"

#include "BipPayload.h"
#include "GameFiles.h"
#include "GameMessage.h"
#include "IntegerText.h"
#include "ServerLink.h"
#include "Sons.h"
#include "StatusSink.h"
#include "WavPlayer.h"

DispatcherHandlings::DispatcherHandlings(ServerLink& link, StatusSink& status, GameFiles& files,
                                         WavPlayer& player, const Sons& sons)
    : link_(link), status_(status), files_(files), player_(player), sons_(sons)
{
}

void DispatcherHandlings::handlePng()
{
    link_.SendToServer(GameMessage::of(MessageCode::Png));
}

void DispatcherHandlings::handleSys(const QString& payload)
{
    status_.ShowStatus(Sons::Erro, payload);
}

void DispatcherHandlings::handleBip(const BipPayload& bip)
{
    // One character: a digit, nothing else ("+" and "-" alone are no number either).
    const qint32 sound = IntegerText::decimal(bip.sound);
    // The converted digit is the sound index passed to ShowStatus.
    status_.ShowStatus(sound, bip.text);
}

void DispatcherHandlings::handleWav(const QString& payload)
{
    // Kept apart from any "wav" handled inside the download below.
    const QString dir = files_.gameFileCache();
    const QString name = payload + QStringLiteral(".wav");
    if (!files_.EnsureGameFile(dir, name))
        return;
    const QString path = dir + name;
    files_.showing(GameFiles::Shown::Sound, {name});
    // Compared by full path, so the same name in another cache folder is opened again.
    if (player_.fileName() != path)
        player_.open(path);
    if (sons_.soundOn())
        player_.start();
    // Rewound whether or not it was started above.
    player_.rewind();
}
