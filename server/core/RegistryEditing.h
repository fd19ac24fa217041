#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Clock;
class PlayerRegistry;
struct ServerSettings;

// What the registry page does to the live registry, without widgets: the strip's fields go in and
// come out as plain texts, and the two rows that the page works with are tracked here, both
// following every change of the registry in one place:
//
// SelectedRow names the row that "Atualizar jogador", "30", "+30" and "hoje" act on. Only a row
// pick, "Criar jogador" and "Deletar jogador" set it. When message handling removes a row above
// it, it follows its player up; when that removes the selected row itself, the selection is
// emptied (0), so no button can write one player's fields into another player's row.
//
// CurrentRow is the table's current row, whose top the delete and search buttons start from: -1
// when none, 0 for the header row of an empty registry. A pick sets it; it follows its player up
// when a row above goes, is lost (-1) when its own row goes, keeps its number after the page's own
// delete (the player who moved up, or the new last row), and moves onto row 1 when the first
// player makes row 0 the fixed header.
//
// Operations that save make their change last before they return (the registry's journal) and
// throw EventError when it cannot be written; the caller's event boundary shows it.
class RegistryEditing : public QObject {
    Q_OBJECT
public:
    struct Fields {
        QString qNick, qSenha, qNiv, qLocal, qCnd, qAtrib, qObj, qVida;
        bool operator==(const Fields&) const = default;
    };

    using StatusSink = std::function<void(const QString&)>;

    RegistryEditing(PlayerRegistry& registry, const ServerSettings& settings, const Clock& clock,
                    StatusSink status, QObject* parent = nullptr);

    int SelectedRow = 1;
    int CurrentRow = -1;

    // Row pick: the fields after picking `row` (0 when only the header can be picked).
    Fields CadClick(int row, const Fields& shown);

    // "Criar jogador": appends a player from the fields; SelectedRow becomes it. 0 when refused.
    int createPlayer(const Fields& fields);
    // "Deletar jogador": removes `topRow` (0: nothing); SelectedRow becomes its number, or 0 when
    // it was the last row.
    void deletePlayer(int topRow);
    // "Atualizar jogador": writes the fields into SelectedRow. topRow 0: nothing.
    void updatePlayer(int topRow, const Fields& fields);
    // "Próximo vencido": the row that becomes the table's current row; 0 with no player rows.
    int nextExpired(int currentRow) const;
    // "30", "+30", "hoje": the life of SelectedRow, not saved.
    void lifeFromToday(int days);
    void lifePlus30();
    // The MainMaster button.
    void createMainMaster();

    // Whether a Vida counts as expired for the search: more than one day before now. A Vida
    // that is not a date counts as expired too, so that the operator is led to it and mends it.
    bool expired(const QString& vida) const;

    static QString invalidLifeStatus();

private:
    void onRowRemoved(int row);
    void onRowAppended();
    void onReset();

    PlayerRegistry& registry_;
    const ServerSettings& settings_;
    const Clock& clock_;
    StatusSink status_;
    bool ownRemoval_ = false;
};
