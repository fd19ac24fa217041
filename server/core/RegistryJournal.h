#pragma once

#include "AppendFile.h"
#include "LineFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// The registry's journal, cadastro.jnl beside cadastro.txt: every change of the registry is
// appended to it and synced before what depends on it is answered, so a change costs what it
// writes, never the whole registry. cadastro.txt itself is rewritten whole only at a checkpoint,
// which empties the journal; a start reads cadastro.txt and then replays the journal.
//
// The file is Windows-1252 text, one record a line, each line "<check> <record>" with check the
// record's fingerprint as 8 hexadecimal digits, so a line cut short or left half written by a
// crash is told from a whole one, and passed over:
//     base <size> <hash>          the first line: the cadastro.txt that the records apply to
//     <n> +<line>                 a row appended, as its line of cadastro.txt
//     <n> -<row>                  a row removed (rows counted from the header row, 0)
//     <n> =<row> <line>           a row's saved fields, as its line of cadastro.txt
// n numbers the records in the order they were made: a save that failed half way is made again
// whole, and a record read a second time is passed over. A journal whose base is not the
// cadastro.txt beside it (a file put back by hand after a crash) is never replayed onto it.
//
// Between two saves it gathers the changes: rows appended and removed, in order, and the rows
// whose saved fields changed (their lines are taken at the save, so a row changed many times is
// written once).
class RegistryJournal {
public:
    struct Fingerprint {
        qint64 size = 0;
        quint64 hash = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    static Fingerprint fingerprintOf(const QByteArray& bytes);

    struct Record {
        enum class Kind { Append, Remove, Set };
        Kind kind = Kind::Append;
        int row = 0;   // Remove, Set
        QString line;  // Append, Set
    };

    // What a start finds in the journal.
    struct Reading {
        bool unreadable = false;
        QString error;         // when unreadable
        bool hasBase = false;  // a whole first line
        Fingerprint base;
        std::vector<Record> records;  // the whole records, in order, each once
        quint64 lastNumber = 0;       // of the last of them
        qint64 passedBytes = 0;       // the lines passed over: pieces of saves a crash cut short
    };
    static Reading read(const QString& path);

    explicit RegistryJournal(QString path);

    const QString& path() const { return path_; }

    // What the file holds from now on: its first line names base and it holds records (counted
    // beyond that line), numbered up to lastNumber. ours false: the file holds nothing needed,
    // and the next save writes it anew from its first line.
    void reset(const Fingerprint& base, bool ours, qsizetype records = 0, quint64 lastNumber = 0);

    // The changes, as the registry makes them.
    void appended(const QString& line);
    void removed(int row);
    void changed(int row);
    // Forgets the changes gathered, as a whole-file save that holds them does.
    void forgetChanges();

    bool changesPending() const { return !pending_.isEmpty() || !dirty_.empty(); }
    // Records in the file beyond its first line, and the changes gathered: what a checkpoint
    // would take in.
    qsizetype changeCount() const
    {
        return records_ + pendingRecords_ + static_cast<qsizetype>(dirty_.size());
    }

    // Appends the gathered changes and syncs the file; lineOf gives a row's line of cadastro.txt.
    // On failure nothing is forgotten: the next save writes them again, with what came since.
    LineFile::WriteResult save(const std::function<QString(int)>& lineOf);

    // From a checkpoint's snapshot on, the records saved are also kept here, for the journal that
    // follows the checkpoint. Ends with rebase() or with stopKeeping().
    void keepFromNow();
    void stopKeeping();
    // The checkpoint has written newBase: the file becomes its first line and the records kept
    // since the snapshot, replaced at once. Until it has been, the journal stays as it was.
    LineFile::WriteResult rebase(const Fingerprint& newBase);

private:
    static QByteArray line(const QByteArray& record);
    static QByteArray baseRecord(const Fingerprint& base);
    QByteArray numbered(const QByteArray& record);

    QString path_;
    AppendFile file_;  // opened at the first save into a file that is ours
    Fingerprint base_;
    bool ours_ = false;      // the file holds base_ as its first line, and records that apply to it
    qsizetype records_ = 0;  // in the file, beyond its first line
    quint64 nextNumber_ = 1;
    QByteArray pending_;  // rows appended and removed since the last save, in order, numbered
    qsizetype pendingRecords_ = 0;
    std::vector<int> dirty_;      // rows changed since the last save
    std::vector<char> dirtyRow_;  // by row: listed in dirty_
    bool keeping_ = false;
    QByteArray kept_;  // records saved since the snapshot
    qsizetype keptRecords_ = 0;
};
