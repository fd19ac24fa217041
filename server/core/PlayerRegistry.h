#pragma once

#include "OnlineRows.h"
#include "PlayerRecord.h"

#include <QDate>
#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

// The table of every registered player, in memory, and its file cadastro.txt.
//
// Row 0 is the header row; rows 1 to RegistryCount() - 1 are the players in the order of their
// creation. Rows are appended at the end; removing a row moves every later row up by one.
//
// Every change goes through appendRow, removeRow, setField or setRecord, which refuse (return
// false, change nothing) a text that breaks the field rules of Player::textAllowed; callers answer
// such a refusal with Player::invalidTextAnswer() on the network or Player::invalidTextStatus() on
// the status line. Each change is announced by a signal, emitted at once, so a view of the table
// can follow it. Nothing here saves by itself: callers run SaveRegistry where a save is due.
class PlayerRegistry : public QObject {
    Q_OBJECT
public:
    // filePath: ProgramDir + "cadastro.txt".
    explicit PlayerRegistry(QString filePath, QObject* parent = nullptr);

    static QStringList headerWords();  // "", "Nick", ..., "Vida"
    static QString headerLine();       // ",Nick,Senha,Ip,Nv,Sl,Cd,Obj,Atrib,Vida,"

    const QString& filePath() const { return filePath_; }

    // Rows including the header row: always at least 1.
    int RegistryCount() const { return static_cast<int>(rows_.size()); }
    // What the players label shows: RegistryCount() - 1.
    int playerCount() const { return RegistryCount() - 1; }
    // The view rule: row 0 is a fixed header row once at least one player is registered.
    bool headerFixed() const { return RegistryCount() >= 2; }
    bool isPlayerRow(int row) const { return row >= 1 && row < RegistryCount(); }

    // Row 0 to RegistryCount() - 1.
    const PlayerRecord& row(int row) const { return rows_.at(static_cast<size_t>(row)); }

    // Fills the registry from the file. A missing file, or one that holds no line, gives the header
    // row alone, and that line is written at once. A file that exists but cannot be read is left
    // untouched: the registry holds the header alone, every later SaveRegistry is refused (so the
    // stored players are never overwritten), and EventError tells why. Write failures of the
    // one-line file also throw EventError.
    void LoadRegistry();

    // Writes every row to the file, replacing it atomically, readable by its owner only, and keeps
    // the lines for the registry backup. Throws EventError (the registry in memory unchanged) when
    // the file cannot be written or saves are refused since an unreadable load.
    void SaveRegistry();
    const QStringList& savedLines() const { return savedLines_; }
    bool savesRefused() const { return !saveRefusal_.isEmpty(); }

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
    void saved();  // after every SaveRegistry that wrote the file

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

    static PlayerRecord cutLine(const QString& line);
    static QString buildLine(const PlayerRecord& record);
    static RowFacts factsOf(const PlayerRecord& record);
    bool nickMatches(int row, const QString& nick) const;  // "a" to "z" as "A" to "Z"
    bool senhaMatches(int row, const QString& password) const;
    void writeHeaderOnly();
    void rebuildFacts();
    void rebuildOnline();
    void rebuildIndex() const;
    void indexRow(int row) const;
    size_t findSlot(const QString& nick, size_t hash) const;
    int findKey(const QString& nick) const;  // first row whose nick matches, "a" to "z" as "A" to "Z"

    QString filePath_;
    std::vector<PlayerRecord> rows_;
    std::vector<RowFacts> facts_;  // one per row, header included
    OnlineRows online_;
    QStringList savedLines_;
    QString saveRefusal_;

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
