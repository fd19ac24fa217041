/*
 * Carries out the registry page's buttons on the live registry and keeps SelectedRow and
 * CurrentRow in step with it. The editing methods check the row they act on, pass a built or
 * edited PlayerRecord or field to the registry, and report refusals through the status sink.
 * createPlayer, deletePlayer, updatePlayer and createMainMaster then save. The registry's
 * rowRemoved, rowAppended and registryReset signals reach three handlers that shift or clear the
 * two rows, and deletePlayer flags its own removal so that the handler leaves SelectedRow to it.
 */
#include "RegistryEditing.h"

#include "Atrib.h"
#include "Clock.h"
#include "DateText.h"
#include "EventError.h"
#include "PlayerRecord.h"
#include "PlayerRegistry.h"
#include "ServerSettings.h"

namespace {

bool inCalendar(const QDate& date)
{
    // Only years 1 to 9999, the ones that the four digits of dd/mm/aaaa can hold.
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

}  // namespace

RegistryEditing::RegistryEditing(PlayerRegistry& registry, const ServerSettings& settings, const Clock& clock,
                                 StatusSink status, QObject* parent)
    : QObject(parent), registry_(registry), settings_(settings), clock_(clock), status_(std::move(status))
{
    connect(&registry_, &PlayerRegistry::rowRemoved, this, &RegistryEditing::onRowRemoved);
    connect(&registry_, &PlayerRegistry::rowAppended, this, &RegistryEditing::onRowAppended);
    connect(&registry_, &PlayerRegistry::registryReset, this, &RegistryEditing::onReset);
    onReset();
}

QString RegistryEditing::invalidLifeStatus()
{
    return QStringLiteral("Vida inválida: escreva a data como dd/mm/aaaa");
}

RegistryEditing::Fields RegistryEditing::CadClick(int row, const Fields& shown)
{
    // CurrentRow follows every pick, including the header. SelectedRow changes only on a player
    // row; otherwise the fields come back empty except for the Vida shown.
    CurrentRow = row;
    Fields fields;
    fields.qVida = shown.qVida;
    if (row == 0 || !registry_.isPlayerRow(row))
        return fields;
    SelectedRow = row;
    const PlayerRecord& r = registry_.row(row);
    fields.qNick = r.Nick;
    fields.qSenha = r.Senha;
    fields.qNiv = r.Nv;
    fields.qLocal = r.Sl;
    fields.qCnd = r.Cd;
    fields.qObj = r.Obj;
    fields.qAtrib = r.Atrib;
    fields.qVida = r.Vida;
    return fields;
}

int RegistryEditing::createPlayer(const Fields& fields)
{
    // When no life end can be made from today and QtDias, nothing is appended.
    const std::optional<QDate> vida = Player::lifeEnd(clock_.now().date(), settings_.QtDias);
    if (!vida) {
        status_(Player::badLifeDaysText(settings_.QtDias));
        return 0;
    }
    const int row = registry_.appendRow(Player::newRow(fields.qNick, fields.qSenha, Player::NewPlayerLevel,
                                                       settings_.PosIni, Atrib::NewPlayerAtrib, *vida));
    if (row == 0) {
        status_(Player::invalidTextStatus());
        return 0;
    }
    SelectedRow = row;
    registry_.saveChanges();
    return row;
}

void RegistryEditing::deletePlayer(int topRow)
{
    // SelectedRow is chosen before the count shrinks: with RegistryCount 5 (rows 0 to 4), deleting
    // row 2 keeps it at 2, and deleting row 4 sets it to 0.
    if (topRow == 0 || !registry_.isPlayerRow(topRow))
        return;
    // The deleted row's number now names the player who moved up into it; after the last row it
    // names no row, also when a datagram registers a player there later.
    SelectedRow = topRow < registry_.RegistryCount() - 1 ? topRow : 0;
    // Set only while removeRow runs, so that onRowRemoved knows this removal is the page's own.
    ownRemoval_ = true;
    registry_.removeRow(topRow);
    ownRemoval_ = false;
    registry_.saveChanges();
}

void RegistryEditing::updatePlayer(int topRow, const Fields& fields)
{
    if (topRow == 0 || !registry_.isPlayerRow(SelectedRow))
        return;
    // Vida must parse as a date before anything is written; setRecord may still refuse the other
    // fields' text.
    if (!DateText::parseShortDate(fields.qVida)) {
        status_(invalidLifeStatus());
        return;
    }
    PlayerRecord record = registry_.row(SelectedRow);
    record.Nick = fields.qNick;
    record.Senha = fields.qSenha;
    record.Ip.clear();
    record.Nv = fields.qNiv;
    record.Sl = fields.qLocal;
    record.Cd = fields.qCnd;
    record.Obj = fields.qObj;
    record.Atrib = fields.qAtrib;
    record.Vida = fields.qVida;
    if (!registry_.setRecord(SelectedRow, record)) {
        status_(Player::invalidTextStatus());
        return;
    }
    registry_.saveChanges();
}

bool RegistryEditing::expired(const QString& vida) const
{
    const auto date = DateText::parseShortDate(vida);
    if (!date)
        return true;
    // The test now minus one day > midnight of Vida's day holds only once now is past the midnight
    // that begins the next day, so a player stays alive through the whole of the Vida day.
    return clock_.now().addDays(-1) > QDateTime(*date, QTime(0, 0));
}

int RegistryEditing::nextExpired(int currentRow) const
{
    const int last = registry_.RegistryCount() - 1;
    if (last < 1)
        return 0;
    // From the first player row or from the last, the search starts again at row 1; otherwise it
    // starts just below currentRow.
    int c = currentRow;
    if (c == 1 || c == last)
        c = 0;
    for (int row = c + 1; row <= last; ++row) {
        if (expired(registry_.row(row).Vida))
            return row;
    }
    // No expired row was found below the start: row 1, the first player row, is returned.
    return 1;
}

void RegistryEditing::lifeFromToday(int days)
{
    if (!registry_.isPlayerRow(SelectedRow))
        return;
    registry_.setField(SelectedRow, Column::Vida, DateText::shortDate(clock_.now().date().addDays(days)));
}

void RegistryEditing::lifePlus30()
{
    if (!registry_.isPlayerRow(SelectedRow))
        return;
    const auto vida = DateText::parseShortDate(registry_.row(SelectedRow).Vida);
    // The check is made on the date plus 30, so a Vida near the calendar's end is refused with the
    // same status as one that is not a date.
    if (!vida || !inCalendar(vida->addDays(30))) {
        status_(invalidLifeStatus());
        return;
    }
    registry_.setField(SelectedRow, Column::Vida, DateText::shortDate(vida->addDays(30)));
}

void RegistryEditing::createMainMaster()
{
    // The status texts treat -1 as the nick taken under another password, a positive row as the
    // master already registered, and 0 as not found.
    const int found = registry_.FindPlayer(settings_.Nick, settings_.Senha);
    if (found == -1) {
        status_(QStringLiteral("Este nome já está registrado"));
        return;
    }
    if (found > 0) {
        registry_.setField(found, Column::OnlineMark, QString());
        status_(QStringLiteral("Você já está registrado"));
        return;
    }
    // 1825 days is five years of 365 days from today.
    const QDate vida = clock_.now().date().addDays(1825);
    if (registry_.appendRow(Player::newRow(settings_.Nick, settings_.Senha, Player::MainMasterLevel,
                                           settings_.PosIni, Atrib::MainMasterAtrib, vida)) == 0) {
        status_(Player::invalidTextStatus());
        return;
    }
    registry_.saveChanges();
    status_(QStringLiteral("Mestre principal criado com sucesso..."));
}

void RegistryEditing::onRowRemoved(int row)
{
    if (!registry_.headerFixed()) {
        // Only the header row is left, as the table's one ordinary row.
        CurrentRow = 0;
    } else if (ownRemoval_) {
        // The page's own delete keeps the current row's number, now the player who moved up.
        CurrentRow = qMin(CurrentRow, registry_.RegistryCount() - 1);
    } else if (row < CurrentRow) {
        --CurrentRow;
    } else if (row == CurrentRow) {
        CurrentRow = -1;
    }

    // deletePlayer sets SelectedRow itself.
    if (ownRemoval_)
        return;
    if (row < SelectedRow)
        --SelectedRow;
    else if (row == SelectedRow)
        SelectedRow = 0;
}

void RegistryEditing::onRowAppended()
{
    // The first player makes row 0 a fixed header; the current row goes down onto row 1.
    if (CurrentRow == 0 && registry_.headerFixed())
        CurrentRow = 1;
}

void RegistryEditing::onReset()
{
    // A registry with a fixed header starts on its first player row; otherwise it starts on the
    // header row 0.
    CurrentRow = registry_.headerFixed() ? 1 : 0;
}

#include "moc_RegistryEditing.cpp"
