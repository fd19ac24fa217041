#pragma once

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>
#include <QTime>
#include <QTimer>

class OperatorSink;

// The log of one day: DayStamp + ".txt" in the process's current directory, one line per logged
// datagram. Lines are gathered in memory and written together: when 64 KiB are waiting, at most
// 250 ms after the first of them (so a crash loses at most that), at a day roll-over and when the
// program ends; closing writes what is waiting. A line never spans two lines of the file: control
// characters in it are written as "\x" and two hex digits.
//
// A day's file holds at most dayCap bytes: past it, lines are counted instead of written, the
// operator is told once, and one line at the roll-over or at the end says how many were left out.
//
// A log that cannot be opened or written never stops the server: the operator is told once per
// failing file and logging resumes with the next file.
class DayLog {
public:
    static constexpr qint64 DefaultDayCap = qint64(256) * 1024 * 1024;
    static constexpr qsizetype FlushBytes = 64 * 1024;
    static constexpr int FlushDelayMs = 250;

    explicit DayLog(OperatorSink& sink);
    ~DayLog();
    DayLog(const DayLog&) = delete;
    DayLog& operator=(const DayLog&) = delete;

    // The two switches: "Log (recebido)" is on and "Log (enviado)" off at every start.
    bool logReceived = true;
    bool logSent = false;
    // The most bytes one day's file may hold; tests lower it.
    qint64 dayCap = DefaultDayCap;

    // At start: appends to the file, creating it when missing.
    void openForAppend(const QString& path);
    // At a day roll-over: creates the file, replacing one of that name.
    void startNew(const QString& path);
    // Writes what is waiting, with the count of lines left out past the cap, and closes the file.
    void close();
    // Forgets which files' failures were told, so that each is told again.
    void forgetReports() { reported_.clear(); }

    bool isOpen() const { return file_.isOpen(); }
    const QString& path() const { return path_; }

    void writeLine(const QString& line);
    // Writes the lines waiting in memory now.
    void flush();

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

    // "*** " + hh:mm:ss + " " + text: what the server itself has to say about the traffic, written
    // whatever the two switches are.
    static QString noteLine(const QTime& time, const QString& text);

    // The line as the file holds it: every character below 32, and 127, as "\x" + two hex digits.
    static QString escapeControls(const QString& line);

private:
    void open(const QString& path, QIODevice::OpenMode mode);
    void reportOnce(const QString& text);
    void writeLeftOutCount();

    OperatorSink& sink_;
    QFile file_;
    QString path_;
    QSet<QString> reported_;
    QByteArray waiting_;     // lines not yet in the file, each ended by CR LF
    QTimer flushTimer_;      // armed by the first waiting line
    qint64 dayBytes_ = 0;    // bytes in the file and waiting, counted against dayCap
    qint64 leftOut_ = 0;     // lines not written since the cap was reached
    bool capTold_ = false;
};
