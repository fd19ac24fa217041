/*
 * Opens one QAudioSink on the default device only when a sound is asked for, and pushes SoundMixer
 * output into it. play() opens the device if needed, gives the voice to the mixer, writes what the
 * sink can take at once, and keeps a 20 ms timer calling feed() until the mixer is idle. feed()
 * renders only whole frames that fit the sink's free bytes. When the sink has stopped with an
 * error, feed() closes everything, so the next play() looks for a device again.
 */
#include "QtSoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <optional>

namespace {

// The device keeps the buffer the audio system chooses for the stream (a smaller one can stall
// the stream after its first block); the GUI thread tops it up well before it runs dry.
constexpr int FeedMilliseconds = 20;

QAudioFormat toQt(const MixFormat& format)
{
    QAudioFormat qt;
    qt.setSampleRate(format.sampleRate);
    qt.setChannelCount(format.channels);
    // Any sample kind other than the three named maps to Float.
    qt.setSampleFormat(format.sample == MixFormat::Sample::UInt8   ? QAudioFormat::UInt8
                       : format.sample == MixFormat::Sample::Int16 ? QAudioFormat::Int16
                       : format.sample == MixFormat::Sample::Int32 ? QAudioFormat::Int32
                                                                   : QAudioFormat::Float);
    return qt;
}

std::optional<MixFormat> fromQt(const QAudioFormat& qt)
{
    // Int16 is the starting value, so its case below only breaks.
    MixFormat format{qt.sampleRate(), qt.channelCount(), MixFormat::Sample::Int16};
    switch (qt.sampleFormat()) {
    case QAudioFormat::UInt8:
        format.sample = MixFormat::Sample::UInt8;
        break;
    case QAudioFormat::Int16:
        break;
    case QAudioFormat::Int32:
        format.sample = MixFormat::Sample::Int32;
        break;
    case QAudioFormat::Float:
        format.sample = MixFormat::Sample::Float;
        break;
    // A sample format the mixer does not know makes open() fail, and sounds are then dropped.
    default:
        return std::nullopt;
    }
    if (format.sampleRate <= 0 || format.channels <= 0)
        return std::nullopt;
    return format;
}

}  // namespace

QtSoundOutput::QtSoundOutput(QObject* parent) : QObject(parent)
{
    timer_.setInterval(FeedMilliseconds);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtSoundOutput::feed);
}

QtSoundOutput::~QtSoundOutput()
{
    close();
}

void QtSoundOutput::play(int group, std::shared_ptr<SoundVoice> voice, int maxCopies)
{
    if (!open())
        return;
    mixer_.play(group, std::move(voice), maxCopies);
    // Fed at once, so the sound starts without waiting for the first timer tick.
    feed();
    if (!mixer_.idle())
        timer_.start();
}

void QtSoundOutput::stop(int group)
{
    mixer_.stop(group);
}

bool QtSoundOutput::open()
{
    if (io_)
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    const QAudioFormat wanted = toQt(Preferred);
    // The device's own preferred format is used when it cannot take Preferred. The mixer is then
    // set to whichever format was chosen.
    const QAudioFormat chosen = device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
    const std::optional<MixFormat> format = fromQt(chosen);
    if (!format)
        return false;
    sink_ = std::make_unique<QAudioSink>(device, chosen);
    // Push mode: the sink hands back a device that feed() writes into, owned by the sink.
    io_ = sink_->start();
    if (!io_ || sink_->error() != QAudio::NoError) {
        close();
        return false;
    }
    // Set only once the sink has started, so a failed open leaves the mixer's format unchanged.
    mixer_.setFormat(*format);
    return true;
}

void QtSoundOutput::close()
{
    timer_.stop();
    mixer_.clear();
    // io_ belongs to the sink, so it is cleared before the sink is stopped and destroyed.
    io_ = nullptr;
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
}

void QtSoundOutput::feed()
{
    if (!io_)
        return;
    if (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
        close();  // the device went away; the next sound looks for one again
        return;
    }
    const int frameBytes = mixer_.format().bytesPerFrame();
    // Whole frames only. For example, 4-byte frames and 4410 free bytes give 1102 frames; the 2
    // bytes left over wait for the next feed.
    const auto frames = static_cast<int>(sink_->bytesFree() / frameBytes);
    if (frames > 0 && !mixer_.idle())
        io_->write(mixer_.render(frames));
    if (mixer_.idle())
        timer_.stop();
}

#include "moc_QtSoundOutput.cpp"
