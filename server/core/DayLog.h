#pragma once

#include "AppendFile.h"
#include "LineFile.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QTime>
#include <QTimer>

class OperatorSink;

// The log of one day: DayStamp + ".txt" in the process's current directory, one line per logged
// datagram, readable by its owner only. Lines are gathered in memory and written together: when
// 64 KiB are waiting, at most 250 ms after the first of them, at a day roll-over and when the
// program ends. What is written is synced at most SyncDelayMs after the first line that the disk
// does not hold yet, at a roll-over and at the end, so a power cut takes at most the last
// SyncDelayMs of lines. A line never spans two lines of the file: control characters in it are
// written as "\x" and two hex digits.
//
// A day's file is only ever appended to: a restart on the same day, or a clock set back to a day
// whose log is on the disk, adds to what it holds. A tail that a crash left torn is never written
// into (AppendFile), and a write that a full disk cuts short is cut back to its last whole line.
//
// A day's file holds at most dayCap bytes: past it, lines are counted instead of written, the
// operator is told once, and one line at the roll-over or at the end says how many were left out.
//
// A log that cannot be opened or written never stops the server: the lines that could not be
// written are dropped (the memory must not fill while the disk is full), and the operator is told
// once, with the system's reason, until the file takes lines again.
class DayLog {
public:
    static constexpr qint64 DefaultDayCap = qint64(256) * 1024 * 1024;
    static constexpr qsizetype FlushBytes = 64 * 1024;
    static constexpr int FlushDelayMs = 250;
    static constexpr int SyncDelayMs = 5000;

    explicit DayLog(OperatorSink& sink);
    ~DayLog();
    DayLog(const DayLog&) = delete;
    DayLog& operator=(const DayLog&) = delete;

    // The two switches: "Log (recebido)" is on and "Log (enviado)" off at every start.
    bool logReceived() const { return logReceived_; }
    bool logSent() const { return logSent_; }
    void setLogReceived(bool on) { logReceived_ = on; }
    void setLogSent(bool on) { logSent_ = on; }
    // The most bytes one day's file may hold; tests lower it.
    qint64 dayCap = DefaultDayCap;
    // The longest a written line waits for its sync; tests shorten it.
    int syncDelayMs = SyncDelayMs;

    // At start and at every roll-over: the day's file, appended to, made when missing.
    void open(const QString& path);
    // Writes what is waiting, with the count of lines left out past the cap, syncs and closes the
    // file. What could not be written or synced, with the system's reason (told to the operator
    // as well); ok when nothing was open.
    LineFile::WriteResult close();
    // Forgets which files' failures were told, so that each is told again.
    void forgetReports() { reported_.clear(); }

    bool isOpen() const { return file_.isOpen(); }
    const QString& path() const { return file_.path(); }

    void writeLine(const QString& line);
    // Writes the lines waiting in memory now.
    void flush();
    // Writes the lines waiting and syncs the file, as the sync timer does.
    void sync();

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
    // The result, its text naming the log; a failure told to the operator once until a write succeeds.
    LineFile::WriteResult told(const LineFile::WriteResult& result);
    void writeLeftOutCount();

    OperatorSink& sink_;
    bool logReceived_ = true;
    bool logSent_ = false;
    AppendFile file_;
    QSet<QString> reported_;  // files whose failure the operator was told and that failed since
    QByteArray waiting_;      // lines not yet in the file, each ended by CR LF
    QTimer flushTimer_;       // armed by the first waiting line
    QTimer syncTimer_;        // armed by the first line after the last sync
    qint64 dayBytes_ = 0;     // bytes in the file and waiting, counted against dayCap
    qint64 leftOut_ = 0;      // lines not written since the cap was reached
    bool capTold_ = false;
};
