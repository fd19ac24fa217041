#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Clock;
class PlayerRegistry;
struct ServerSettings;

// What the registry page does to the live registry, without widgets: the strip's fields go in and
// come out as plain texts, and the rows that the buttons act on are tracked here.
//
// SelectedRow names the row that "Atualizar jogador", "30", "+30" and "hoje" act on. Only a row
// pick, "Criar jogador" and "Deletar jogador" set it. When message handling removes a row above
// it, it follows its player up; when that removes the selected row itself, the selection is
// emptied (0), so no button can write one player's fields into another player's row.
//
// Operations that save throw EventError when the registry cannot be written; the caller's event
// boundary shows it.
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

    PlayerRegistry& registry_;
    const ServerSettings& settings_;
    const Clock& clock_;
    StatusSink status_;
    bool ownRemoval_ = false;
};
