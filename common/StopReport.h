#pragma once

#include <QString>
#include <QStringList>

// What a program's stop could not save. Every save that the stop makes tells its failure here as
// it happens (the server's day log, registry and config.ini; the client's jogo.ini and lists); at
// the very end the program prints each one on stderr and ends with a status that is not 0, so that
// whoever stopped it (a script, a service manager) learns that something is not on the disk.
class StopReport {
public:
    static constexpr int FailedStatus = 1;

    void failed(const QString& text) { failures_.append(text); }
    void clear() { failures_.clear(); }

    bool clean() const { return failures_.isEmpty(); }
    const QStringList& failures() const { return failures_; }

    // Prints every failure on stderr, one line each, and gives the program's exit status: status
    // when the stop saved everything, else FailedStatus (or status, when that is not 0 already).
    int finish(int status) const;

private:
    QStringList failures_;
};
