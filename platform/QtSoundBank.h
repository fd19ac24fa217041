#pragma once

#include "QtSoundOutput.h"
#include "SoundBank.h"

#include <QByteArray>
#include <QList>

#include <vector>

// The real sound bank: WAV clips held in memory, mixed into the shared output.
class QtSoundBank final : public SoundBank {
public:
    // One clip per index. A clip that holds no sound that can be played stays silent. The output
    // outlives the bank.
    QtSoundBank(QtSoundOutput& output, const QList<QByteArray>& clips);

    int count() const override { return static_cast<int>(clips_.size()); }
    void play(int index) override;
    void restart(int index) override;

private:
    std::shared_ptr<SoundVoice> copyOf(int index) const;

    QtSoundOutput& output_;
    QList<QByteArray> clips_;  // empty for a clip that cannot be played
    std::vector<int> groups_;
};
