#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <functional>

// A name server that takes every question and never answers, for a built program started in a
// mount namespace of its own whose resolver configuration names it: any host name the program
// looks up stays unanswered for as long as the test lasts.
class SilentResolver {
public:
    SilentResolver();

    // Empty when it can be used; otherwise why it cannot be here (no port 53 to bind, no mount
    // namespace for the program): the test says so and skips.
    QString unavailable() const { return unavailable_; }

    // For QProcess::setChildProcessModifier: the started program sees this resolver. A process
    // that cannot be given it ends at once with SetupFailed.
    std::function<void()> childSetup() const;
    static constexpr int SetupFailed = 97;

    // Waits until a question arrives: the program is looking a name up.
    bool waitForQuestion(int timeoutMs);

private:
    QTemporaryDir dir_;
    QString configuration_;
    QUdpSocket socket_;
    QString unavailable_;
};
