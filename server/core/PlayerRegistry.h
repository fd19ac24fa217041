#pragma once

#include "OnlineRows.h"
#include "PlayerRecord.h"
#include "RegistryCheckpoint.h"
#include "RegistryJournal.h"
#include "RegistryRows.h"

#include <QDate>
#include <QObject>
#include <QStringList>

#include <optional>
#include <thread>
#include <vector>

// The table of every registered player, in memory, and its files: cadastro.txt and, beside it,
// the journal cadastro.jnl (RegistryJournal) that takes each change until cadastro.txt is next
// written whole.
//
// Row 0 is the header row; rows 1 to RegistryCount() - 1 are the players in the order of their
// creation. Rows are appended at the end; removing a row moves every later row up by one.
//
// Every change goes through appendRow, removeRow, setField or setRecord, which refuse (return
// false, change nothing) a text that breaks the field rules of Player::textAllowed; callers answer
// such a refusal with Player::invalidTextAnswer() on the network or Player::invalidTextStatus() on
// the status line. Each change is announced by a signal, emitted at once, so a view of the table
// can follow it. Nothing here saves by itself: callers run saveChanges where a change must last,
// and a checkpoint where cadastro.txt is to be written whole.
//
// A checkpoint writes cadastro.txt from a snapshot of the rows: off this thread
// (startCheckpoint), or on it (SaveRegistry). The snapshot is written whole as the staging file
// cadastro.novo; the journal is then replaced by one whose base is that file, holding only the
// changes saved since the snapshot; then the staging file takes cadastro.txt's place. A start
// that finds the staging file puts it in place when the journal names it, and reads cadastro.txt
// otherwise, so a checkpoint cut short at any step loses nothing and applies nothing twice.
class PlayerRegistry : public QObject {
    Q_OBJECT
public:
    // filePath: ProgramDir + "cadastro.txt"; the journal and the staging file go beside it.
    explicit PlayerRegistry(QString filePath, QObject* parent = nullptr);
    // Waits for a running checkpoint's thread; what it wrote is placed by the next start.
    ~PlayerRegistry() override;

    // Beside cadastro.txt: the journal, and the file a checkpoint writes before it takes
    // cadastro.txt's place.
    static constexpr QLatin1StringView JournalName{"cadastro.jnl"};
    static constexpr QLatin1StringView StagingName{"cadastro.novo"};

    static QStringList headerWords();  // "", "Nick", ..., "Vida"
    static QString headerLine();       // ",Nick,Senha,Ip,Nv,Sl,Cd,Obj,Atrib,Vida,"

    const QString& filePath() const { return filePath_; }
    const QString& journalPath() const { return journal_.path(); }
    const QString& stagingPath() const { return stagingPath_; }

    // Rows including the header row: always at least 1.
    int RegistryCount() const { return static_cast<int>(rows_.size()); }
    // What the players label shows: RegistryCount() - 1.
    int playerCount() const { return RegistryCount() - 1; }
    // The view rule: row 0 is a fixed header row once at least one player is registered.
    bool headerFixed() const { return RegistryCount() >= 2; }
    bool isPlayerRow(int row) const { return row >= 1 && row < RegistryCount(); }

    // Row 0 to RegistryCount() - 1.
    const PlayerRecord& row(int row) const { return rows_.at(static_cast<size_t>(row)); }

    // Fills the registry from the file and then from its journal, after finishing a checkpoint
    // that a crash cut short. A missing file, or one that holds no line, gives the header row
    // alone, and that line is written at once. A file that exists but cannot be read is left
    // untouched: the registry holds the header alone, every later save is refused (so the stored
    // players are never overwritten), and EventError tells why. So does a journal that cannot be
    // read (the rows of cadastro.txt are shown). The pieces of saves that a crash cut short are
    // passed over in the journal, and a journal that belongs to another cadastro.txt (a file put
    // back by hand) is not replayed but kept aside as cadastro.jnl.1 (or the next free number):
    // loadNotice() says so. Write failures of the one-line file also throw EventError.
    void LoadRegistry();
    // What the last LoadRegistry has to say without failing, or empty.
    const QString& loadNotice() const { return loadNotice_; }

    // The lines a start would load from filePath and its journal, every file left as it is; empty
    // when they cannot be read.
    static QStringList storedLines(const QString& filePath);

    // Makes every change since the last save last: appends it to the journal and syncs it, at a
    // cost that follows the changes, not the registry. Throws WriteError, with the system's reason,
    // when the journal cannot be written (the changes are kept, and the next save writes them) or
    // saves are refused.
    void saveChanges();
    bool changesPending() const { return journal_.changesPending(); }
    // The changes that cadastro.txt does not hold yet: in the journal and gathered.
    qsizetype changeCount() const { return journal_.changeCount(); }

    // A checkpoint on this thread, once a running one has ended: writes every row to cadastro.txt,
    // readable by its owner only, and empties the journal. The changes are saved to the journal
    // first, so a file that cannot be written whole (a full disk) still loses none of them that
    // the journal could take. Throws EventError when the file cannot be written or saves are
    // refused.
    void SaveRegistry();
    bool savesRefused() const { return !saveRefusal_.isEmpty(); }

    struct CheckpointOutcome {
        QString error;        // why cadastro.txt was not written; empty when it was
        QString backupPath;   // the backup asked for, or empty
        QString backupError;  // why it was not written
    };
    // A checkpoint off this thread: the changes saved, the rows' snapshot taken here, the file and
    // (when backupPath is not empty) the backup written on a thread of its own. Asked for while
    // one runs, it follows that one. checkpointFinished tells how it went, also when it could not
    // start (saves refused, the changes not saved); false then.
    bool startCheckpoint(const QString& backupPath = QString());
    bool checkpointRunning() const { return worker_.joinable(); }
    // The running checkpoint, and any asked for after it, to their end.
    void waitForCheckpoint();

    // The row (1 or more) whose nick and password match, letter case of "a" to "z" ignored, and
    // marks it online; 0 when no row has the nick; -1 when the first row with the nick has another
    // password (later rows with that nick are never tried).
    int FindPlayer(const QString& nick, const QString& password);

    // The first row whose Nick equals text exactly, letter case included, or 0.
    int FindNick(const QString& text) const;

    // The first online row whose Nick equals text exactly, letter case included, or 0.
    int FindOnlineNick(const QString& text) const;

    // The online rows (OnlineMark not empty) in row order, and those whose Sl equals a place
    // exactly. A walk that sends takes one step at a time with nextOnline or nextOnlineIn (0 for
    // the first, 0 when none is left): a send to a host name lets other datagrams change the
    // registry meanwhile, and each step then answers for the registry as it stands, as a walk over
    // every row would.
    const std::vector<int>& onlineRows() const { return online_.all(); }
    const std::vector<int>& onlineRowsIn(const QString& place) const { return online_.in(place); }
    int nextOnline(int after) const { return OnlineRows::next(online_.all(), after); }
    int nextOnlineIn(const QString& place, int after) const { return OnlineRows::next(online_.in(place), after); }

    // A hint that nick is about to be looked up: its place in the index starts loading from memory
    // while the caller does other work. Changes nothing.
    void prefetchLookup(const QString& nick) const;

    // What the receive pipeline tests on every datagram, answered from the row's texts as they
    // stand: Cd is "?"; Vida read as a date (nullopt when it is not one).
    bool suspended(int row) const;
    std::optional<QDate> vidaDate(int row) const;

    // Appends a row; returns its number, or 0 when a field breaks the rules.
    int appendRow(const PlayerRecord& record);
    // Removes a player row (never the header); false when there is no such row.
    bool removeRow(int row);
    // Changes one field of a player row; false (nothing changed) for a refused text or no such row.
    bool setField(int row, Column column, const QString& text);
    // Replaces every field of a player row at once; false when any field is refused.
    bool setRecord(int row, const PlayerRecord& record);

signals:
    void registryReset();  // after LoadRegistry: every row may have changed
    void rowAppended(int row);
    void rowRemoved(int row);
    void fieldChanged(int row, int column);
    void checkpointFinished(const PlayerRegistry::CheckpointOutcome& outcome);

private:
    // What the pipeline reads of a row on every datagram, one cache line per row beside the rows,
    // so that finding a player among many touches two places in memory: its slot and this, never
    // the row's texts. Each entry is worked out again from the row's texts whenever one of them
    // changes; a nick and password too long for key are compared with the texts instead.
    struct alignas(64) RowFacts {
        static constexpr int KeyChars = 24;
        qint32 vidaDay = 0;  // Vida's Julian day, valid when vidaIsDate
        quint32 ip = 0;      // Ip as a number, valid when ipDotted
        bool vidaIsDate = false;
        bool ipDotted = false;   // Ip is the one dotted text of that number ("10.0.0.1", no "010")
        bool suspended = false;  // Cd is "?"
        bool marked = false;     // OnlineMark is ">"
        bool keyInline = false;  // key holds Nick and then Senha, "a" to "z" upper-cased
        quint8 nickSize = 0;
        quint8 senhaSize = 0;
        char16_t key[KeyChars] = {};
    };
    static_assert(sizeof(RowFacts) == 64);
    // One slot of the lookups' open-addressing table: the first row of the chain of rows whose
    // upper-cased nick is the same, with some bits of that nick's hash; head 0 marks a free slot.
    struct Slot {
        quint32 tag = 0;
        qint32 head = 0;
    };

    // What a start finds on disk.
    struct Stored {
        RegistryRows rows;
        RegistryJournal::Fingerprint base;  // of the file the rows came from
        bool journalOurs = false;           // the journal applies to it
        qsizetype journalRecords = 0;
        quint64 journalLastNumber = 0;
        QString refusal;  // why nothing may be saved over what is stored
        QString error;    // a missing file's header line could not be written
        QString notice;
    };
    // The rows of the file and then of its journal. finish: a checkpoint cut short is finished, a
    // journal of another file kept aside and a missing file written with its header line;
    // otherwise every file is left alone.
    static Stored readStored(const QString& filePath, const QString& journalPath, const QString& stagingPath,
                             bool finish);
    // The rows of the file alone (or of the staging file that the journal names), without the
    // journal's.
    static Stored readStoredFile(const QString& filePath, const QString& stagingPath,
                                 const RegistryJournal::Reading& journal, bool finish);
    static bool replay(RegistryRows& rows, const std::vector<RegistryJournal::Record>& records);

    static PlayerRecord cutLine(const QString& line);
    static RowFacts factsOf(const PlayerRecord& record);
    bool nickMatches(int row, const QString& nick) const;  // "a" to "z" as "A" to "Z"
    bool senhaMatches(int row, const QString& password) const;
    QString lineOf(int row) const { return rows_[static_cast<size_t>(row)].fileLine(); }
    // The last steps of a checkpoint, here: the journal rebased on what was written, then the
    // staging file in cadastro.txt's place. The error, or empty.
    QString placeCheckpoint(const RegistryCheckpoint::Written& written);
    void finishCheckpoint();
    void rebuildFacts();
    void rebuildOnline();
    void rebuildIndex() const;
    void indexRow(int row) const;
    size_t findSlot(const QString& nick, size_t hash) const;
    int findKey(const QString& nick) const;  // first row whose nick matches, "a" to "z" as "A" to "Z"

    QString filePath_;
    QString stagingPath_;
    RegistryRows rows_;
    std::vector<RowFacts> facts_;  // one per row, header included
    OnlineRows online_;
    QString saveRefusal_;
    QString loadNotice_;
    RegistryJournal journal_;

    std::thread worker_;                                  // the running checkpoint's
    std::optional<RegistryCheckpoint::Written> written_;  // its result, once it has joined
    bool again_ = false;                                  // a checkpoint was asked for while one ran
    QString againBackup_;

    // The lookups' index: rows chained by their upper-cased nick, in row order, so the head of a
    // chain is the first-row walk's answer. Candidates are compared by their nick (RowFacts), never
    // by the hash alone. Appending keeps it exact; a removal or a nick change marks it stale and
    // the next lookup rebuilds it.
    mutable std::vector<Slot> slots_;  // size a power of two, at most half of them used
    mutable size_t usedSlots_ = 0;
    mutable std::vector<int> chainNext_;  // row -> next row of its chain, 0 at the end
    mutable std::vector<int> chainTail_;  // head row -> last row of its chain
    mutable bool indexStale_ = true;
};
