/*
 * Keeps each WAV clip's bytes and, on every play, opens a fresh WavStream over them inside a
 * SoundVoice for QtSoundOutput to mix. The constructor tries each clip once and gives every index
 * its own output group, so clips_ and groups_ always have the same length and share indexes.
 * restart stops that group before playing again.
 */
#include "QtSoundBank.h"

#include <QBuffer>
#include <QtDebug>

#include <optional>

namespace {

// A clip's samples, read from the bytes it shares with every other copy of it.
std::optional<WavStream> streamOf(const QByteArray& clip, QString* reason)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(clip);
    buffer->open(QIODevice::ReadOnly);
    WavStream stream;
    if (!stream.open(std::move(buffer), reason))
        return std::nullopt;
    return stream;
}

}  // namespace

QtSoundBank::QtSoundBank(QtSoundOutput& output, const QList<QByteArray>& clips) : output_(output)
{
    for (const QByteArray& clip : clips) {
        QString reason;
        const bool playable = streamOf(clip, &reason).has_value();
        if (!playable)
            qWarning("sound %d is silent: %s", static_cast<int>(clips_.size()), qPrintable(reason));
        // An unplayable clip is stored empty rather than skipped, so later clips keep their
        // indexes.
        clips_.push_back(playable ? clip : QByteArray());
        groups_.push_back(output_.newGroup());
    }
}

std::shared_ptr<SoundVoice> QtSoundBank::copyOf(int index) const
{
    // A null result makes play do nothing, both for an index out of range and for a silent clip.
    if (index < 0 || index >= count() || clips_[index].isEmpty())
        return nullptr;
    QString reason;
    std::optional<WavStream> stream = streamOf(clips_[index], &reason);
    return stream ? std::make_shared<SoundVoice>(std::move(*stream)) : nullptr;
}

void QtSoundBank::play(int index)
{
    if (std::shared_ptr<SoundVoice> copy = copyOf(index))
        output_.play(groups_[static_cast<size_t>(index)], std::move(copy), MaxCopies);
}

void QtSoundBank::restart(int index)
{
    if (index < 0 || index >= count())
        return;
    // A silent clip's group is still stopped, even though play then adds nothing.
    output_.stop(groups_[static_cast<size_t>(index)]);
    play(index);
}
