#pragma once

#include <QFile>
#include <QSet>
#include <QString>
#include <QTime>

class OperatorSink;

// The log of one day: DayStamp + ".txt" in the process's current directory, one line per logged
// datagram, each written and flushed at once. A log that cannot be opened or written never stops
// the server: the operator is told once per failing file and logging resumes with the next file.
class DayLog {
public:
    explicit DayLog(OperatorSink& sink);

    // The two switches: "Log (recebido)" is on and "Log (enviado)" off at every start.
    bool logReceived = true;
    bool logSent = false;

    // At start: appends to the file, creating it when missing.
    void openForAppend(const QString& path);
    // At a day roll-over: creates the file, replacing one of that name.
    void startNew(const QString& path);
    void close();

    bool isOpen() const { return file_.isOpen(); }
    const QString& path() const { return path_; }

    void writeLine(const QString& line);

    // The datagram with the text between its first and second "|" written as "******"; with a
    // single "|", everything after it; without "|", unchanged. A "|" in the 2nd character of a
    // datagram that passes the frame test is not counted. A crj also has the new player's
    // password, after the "|" of its arguments, written as "******".
    static QString maskPassword(const QString& datagram);

    // The message with the password that an inf reply carries (after its third "|") written as
    // "******"; any other message unchanged.
    static QString maskSentSecrets(const QString& message);

    // source address + ": " + hh:mm:ss + " " + the masked datagram
    static QString receivedLine(const QString& address, const QTime& time, const QString& datagram);
    // ">>> " + destination + ": " + hh:mm:ss + " " + the message (without "u/#"), its secrets masked
    static QString sentLine(const QString& address, const QTime& time, const QString& message);

private:
    void open(const QString& path, QIODevice::OpenMode mode);
    void reportOnce(const QString& text);

    OperatorSink& sink_;
    QFile file_;
    QString path_;
    QSet<QString> reported_;
};
