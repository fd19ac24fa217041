/*
 * Plays one WAV file through the shared output as the single voice of a group of its own, which
 * open, stop and the destructor all silence.
 */
#include "QtWavPlayer.h"

#include "EventError.h"

#include <QFile>

QtWavPlayer::QtWavPlayer(QtSoundOutput& output) : output_(output), group_(output.newGroup()) {}

QtWavPlayer::~QtWavPlayer()
{
    output_.stop(group_);
}

void QtWavPlayer::open(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    QString reason = QStringLiteral("não foi possível abrir o arquivo");
    WavStream stream;
    // The file is opened into a local stream first, so a failure throws before anything is stopped
    // and the voice held before stays.
    if (!file->open(QIODevice::ReadOnly) || !stream.open(std::move(file), &reason))
        throw EventError(QStringLiteral("Não foi possível tocar o som \"%1\": %2").arg(path, reason));
    output_.stop(group_);
    voice_ = std::make_shared<SoundVoice>(std::move(stream));
    fileName_ = path;
}

void QtWavPlayer::start()
{
    if (!voice_ || output_.isPlaying(voice_.get()))
        return;
    if (voice_->ended())
        voice_->rewind();
    output_.play(group_, voice_, 1);
}

void QtWavPlayer::rewind()
{
    if (voice_)
        voice_->rewind();
}

void QtWavPlayer::stop()
{
    output_.stop(group_);
}
