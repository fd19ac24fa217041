#pragma once

#include "PlayerRecord.h"

#include <QHash>
#include <QObject>
#include <QStringList>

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

private:
    static PlayerRecord cutLine(const QString& line);
    static QString buildLine(const PlayerRecord& record);
    void writeHeaderOnly();
    void rebuildIndex() const;
    void indexRow(int row) const;
    int findKey(const QString& nick) const;  // first row whose nick matches, "a" to "z" as "A" to "Z"

    QString filePath_;
    std::vector<PlayerRecord> rows_;
    QStringList savedLines_;
    QString saveRefusal_;

    // The lookups' index: rows chained by the hash of their upper-cased nick, in row order, so the
    // first row of a chain whose nick matches is the first-row walk's answer. It holds no text of
    // its own: candidates are compared with the row's Nick. Appending keeps it exact; a removal or
    // a nick change marks it stale and the next lookup rebuilds it.
    mutable QHash<size_t, int> chainHead_;  // hash -> first row
    mutable QHash<size_t, int> chainTail_;  // hash -> last row
    mutable std::vector<int> chainNext_;    // row -> next row with the same hash, 0 at the end
    mutable bool indexStale_ = true;
};
