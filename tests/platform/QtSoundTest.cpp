/*
 * Drives the real sound layer against whatever audio output the machine has. A bank of in-memory
 * WAV clips is played and restarted by index, and a player opens, starts, rewinds and stops files
 * written to a temporary folder. Calls are checked only for not throwing, and audibility is
 * checked only when there is no output device. A failed open must raise an EventError naming the
 * path and reason, and the file opened before stays held.
 */
#include "EventError.h"
#include "QtSoundBank.h"
#include "QtWavPlayer.h"
#include "WavBytes.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The real sound layer as it runs here: on a machine without an audio device it must stay
// silent, never throw, never wait, and answer as usual.
namespace {

// Builds a stereo 16-bit WAV of the given number of frames, with the left and right samples
// stepping by 37 in opposite directions.
QByteArray clip(int frames)
{
    WavBytes wav;
    for (int i = 0; i < frames; ++i)
        wav.data += WavBytes::samples16({static_cast<qint16>(i * 37), static_cast<qint16>(-i * 37)});
    return wav.bytes();
}

// With an output device present the tests cannot predict audibility, so they check it only when
// this returns true.
bool noDevice()
{
    return QMediaDevices::audioOutputs().isEmpty();
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

}  // namespace

TEST(QtSoundBank, PlaysByIndexAndRestartsWithoutADeviceSilently)
{
    QtSoundOutput output;
    QList<QByteArray> clips;
    for (int i = 0; i < 10; ++i)
        clips.push_back(clip(500 + i));
    // Text bytes stand in place of a WAV at index 4, and the bank still counts it among the ten.
    clips[4] = "não é som";  // a clip that cannot be played stays silent
    QtSoundBank bank(output, clips);
    EXPECT_EQ(bank.count(), 10);

    // Hundreds of sounds asked for at once: none waits for a device, none throws.
    for (int round = 0; round < 20; ++round)
        for (int i = -1; i <= 10; ++i) {
            EXPECT_NO_THROW(bank.play(i));
            EXPECT_NO_THROW(bank.restart(i));
        }
    if (noDevice()) {
        EXPECT_FALSE(output.audible());
    }
}

TEST(QtWavPlayer, OpensStartsRewindsAndStopsAFileWithoutADevice)
{
    QTemporaryDir dir;
    const QString sino = write(dir, QStringLiteral("sino.wav"), clip(11025));
    QtSoundOutput output;
    QtWavPlayer player(output);
    EXPECT_TRUE(player.fileName().isEmpty());
    EXPECT_NO_THROW(player.start());  // no file yet: nothing happens
    EXPECT_NO_THROW(player.rewind());
    EXPECT_NO_THROW(player.stop());

    player.open(sino);
    EXPECT_EQ(player.fileName(), sino);
    EXPECT_NO_THROW(player.start());
    EXPECT_NO_THROW(player.rewind());
    EXPECT_NO_THROW(player.start());
    EXPECT_NO_THROW(player.stop());
    if (noDevice()) {
        EXPECT_FALSE(output.audible());
    }
}

TEST(QtWavPlayer, AFileItCannotPlayGivesAReadableErrorAndKeepsTheFileHeld)
{
    QTemporaryDir dir;
    const QString sino = write(dir, QStringLiteral("sino.wav"), clip(100));
    const QString text = write(dir, QStringLiteral("texto.wav"), "isto é texto");
    const QString adpcm = write(dir, QStringLiteral("adpcm.wav"), [] {
        WavBytes wav;
        wav.tag = 2;
        wav.data = QByteArray(64, '\x11');
        return wav.bytes();
    }());
    QtSoundOutput output;
    QtWavPlayer player(output);
    player.open(sino);
    player.start();

    struct Case {
        QString path;
        QString reason;
    };
    // There are three ways to fail: a missing file, text that is no WAV, and a well-formed WAV
    // whose format tag is not the PCM 1.
    const Case cases[] = {
        {dir.filePath(QStringLiteral("faltando.wav")), QStringLiteral("não foi possível abrir o arquivo")},
        {text, QStringLiteral("não é um arquivo WAV")},
        {adpcm, QStringLiteral("formato de som não suportado")},
    };
    for (const Case& c : cases) {
        try {
            player.open(c.path);
            ADD_FAILURE() << "opened " << c.path.toStdString();
        } catch (const EventError& error) {
            EXPECT_EQ(error.text(), QStringLiteral("Não foi possível tocar o som \"%1\": %2").arg(c.path, c.reason));
        }
        // Each failed open leaves the earlier file in place, so the rewind and start below still
        // act on it.
        EXPECT_EQ(player.fileName(), sino);
    }
    EXPECT_NO_THROW(player.rewind());
    EXPECT_NO_THROW(player.start());
}
