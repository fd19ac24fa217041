#include "PlayerRegistry.h"

#include "DateText.h"
#include "EventError.h"
#include "FileCalls.h"
#include "Ipv4Text.h"
#include "LineFile.h"
#include "TextCodec.h"
#include "WriteError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

char16_t asciiUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

// Nicks and passwords are compared with only "a" to "z" taken as upper case; accented letters
// keep their case.
bool equalAsciiUpper(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    const char16_t* x = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* y = reinterpret_cast<const char16_t*>(b.constData());
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiUpper(x[i]) != asciiUpper(y[i]))
            return false;
    }
    return true;
}

// The journal and the staging file of a checkpoint, beside cadastro.txt.
QString besideRegistry(const QString& filePath, QLatin1StringView name)
{
    const qsizetype slash = filePath.lastIndexOf(u'/');
    return filePath.left(slash + 1) + name;
}

size_t keyHash(const QString& nick)
{
    size_t h = 1469598103934665603ull;
    const char16_t* p = reinterpret_cast<const char16_t*>(nick.constData());
    for (qsizetype i = 0; i < nick.size(); ++i) {
        h ^= asciiUpper(p[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// One shared text per one-character value: rows hold many level, condition and online marks,
// and shared texts keep them out of the lookups' cache misses.
const QString& sharedShortText(const QString& text)
{
    static const std::array<QString, 128> ascii = [] {
        std::array<QString, 128> texts;
        for (int c = 0; c < 128; ++c)
            texts[static_cast<size_t>(c)] = QString(QChar(c));
        return texts;
    }();
    if (text.size() == 1 && text[0].unicode() < 128)
        return ascii[text[0].unicode()];
    return text;
}

}  // namespace

PlayerRegistry::PlayerRegistry(QString filePath, QObject* parent)
    : QObject(parent),
      filePath_(std::move(filePath)),
      stagingPath_(besideRegistry(filePath_, StagingName)),
      journal_(besideRegistry(filePath_, JournalName))
{
    rows_.push_back(cutLine(headerLine()));
    rebuildFacts();
}

PlayerRegistry::~PlayerRegistry()
{
    if (worker_.joinable())
        worker_.join();
}

QStringList PlayerRegistry::headerWords()
{
    return {QString(),          QStringLiteral("Nick"), QStringLiteral("Senha"), QStringLiteral("Ip"),
            QStringLiteral("Nv"), QStringLiteral("Sl"),   QStringLiteral("Cd"),    QStringLiteral("Obj"),
            QStringLiteral("Atrib"), QStringLiteral("Vida")};
}

QString PlayerRegistry::headerLine()
{
    return QStringLiteral(",Nick,Senha,Ip,Nv,Sl,Cd,Obj,Atrib,Vida,");
}

PlayerRecord PlayerRegistry::cutLine(const QString& line)
{
    // Each "," closes the field of the next column; what follows the last "," is dropped, and so
    // are fields beyond the last column.
    PlayerRecord record;
    int column = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size() && column < ColumnCount; ++i) {
        if (line[i] != u',')
            continue;
        QString& field = record.field(static_cast<Column>(column));
        field = line.mid(start, i - start);
        field = sharedShortText(field);
        ++column;
        start = i + 1;
    }
    return record;
}

PlayerRegistry::RowFacts PlayerRegistry::factsOf(const PlayerRecord& record)
{
    RowFacts facts;
    if (const std::optional<QDate> vida = DateText::parseShortDate(record.Vida)) {
        facts.vidaIsDate = true;
        facts.vidaDay = static_cast<qint32>(vida->toJulianDay());
    }
    if (const std::optional<quint32> ip = Ipv4Text::parse(record.Ip)) {
        facts.ipDotted = true;
        facts.ip = *ip;
    }
    facts.suspended = record.Cd == Player::ConditionSuspended;
    facts.marked = record.OnlineMark == Player::OnlineMarkOn;
    if (record.Nick.size() + record.Senha.size() <= RowFacts::KeyChars) {
        facts.keyInline = true;
        facts.nickSize = static_cast<quint8>(record.Nick.size());
        facts.senhaSize = static_cast<quint8>(record.Senha.size());
        char16_t* out = facts.key;
        for (const QString* text : {&record.Nick, &record.Senha}) {
            for (const QChar c : *text)
                *out++ = asciiUpper(c.unicode());
        }
    }
    return facts;
}

bool PlayerRegistry::nickMatches(int row, const QString& nick) const
{
    const RowFacts& facts = facts_[static_cast<size_t>(row)];
    if (!facts.keyInline)
        return equalAsciiUpper(rows_[static_cast<size_t>(row)].Nick, nick);
    if (nick.size() != facts.nickSize)
        return false;
    const char16_t* p = reinterpret_cast<const char16_t*>(nick.constData());
    for (qsizetype i = 0; i < nick.size(); ++i) {
        if (asciiUpper(p[i]) != facts.key[i])
            return false;
    }
    return true;
}

bool PlayerRegistry::senhaMatches(int row, const QString& password) const
{
    const RowFacts& facts = facts_[static_cast<size_t>(row)];
    if (!facts.keyInline)
        return equalAsciiUpper(rows_[static_cast<size_t>(row)].Senha, password);
    if (password.size() != facts.senhaSize)
        return false;
    const char16_t* p = reinterpret_cast<const char16_t*>(password.constData());
    const char16_t* key = facts.key + facts.nickSize;
    for (qsizetype i = 0; i < password.size(); ++i) {
        if (asciiUpper(p[i]) != key[i])
            return false;
    }
    return true;
}

void PlayerRegistry::rebuildFacts()
{
    facts_.clear();
    // Room for the registrations to come: growing a vector of a million rows' facts copies 64 MB
    // while every player waits.
    facts_.reserve(rows_.size() + rows_.size() / 4 + 64);
    for (size_t r = 0; r < rows_.size(); ++r)
        facts_.push_back(factsOf(rows_[r]));
}

void PlayerRegistry::rebuildOnline()
{
    online_.clear();
    for (int r = 1; r < RegistryCount(); ++r) {
        const PlayerRecord& record = rows_[static_cast<size_t>(r)];
        if (record.online())
            online_.add(r, record.Sl);
    }
}

namespace {

struct FileBytes {
    LineFile::ReadStatus status = LineFile::ReadStatus::Missing;
    QByteArray bytes;
    QString error;
};

FileBytes readRegistryBytes(const QString& path)
{
    FileBytes read;
    const LineFile::ReadResult result = LineFile::readBytes(path, read.bytes);
    read.status = result.status;
    read.error = result.error;
    return read;
}

// A rename that leaves the file where it was when it fails (a checkpoint's file stays for the next
// start to place), and the folder synced after it.
LineFile::WriteResult placeFile(const QString& from, const QString& to)
{
    const QByteArray target = QFile::encodeName(to);
    if (FileCalls::rename(QFile::encodeName(from), target) != 0)
        return LineFile::failure(to, errno);
    if (const int err = FileCalls::syncFolder(FileCalls::folderOf(target)); err != 0)
        return LineFile::failure(to, err);
    return {true, {}};
}

// The bytes a start reads. A checkpoint that had written its file is put in place when the journal
// already names it, and otherwise left alone (the next checkpoint writes it anew): it may be
// another server's on this folder, whose journal does not name it yet. finish: it is put in place
// on disk too.
FileBytes readStartBytes(const QString& filePath, const QString& stagingPath,
                         const RegistryJournal::Reading& journal, bool finish)
{
    if (QFile::exists(stagingPath)) {
        FileBytes staged = readRegistryBytes(stagingPath);
        const bool named = staged.status == LineFile::ReadStatus::Ok && journal.hasBase &&
                           RegistryJournal::fingerprintOf(staged.bytes) == journal.base;
        if (named) {
            if (finish)
                placeFile(stagingPath, filePath);
            return staged;
        }
    }
    return readRegistryBytes(filePath);
}

// A journal of another file moved to the first free name beside it, journalPath + "." + 1 to 999;
// that name, or empty when it could not be moved.
QString putJournalAside(const QString& journalPath)
{
    QString aside;
    for (int n = 1; n <= 999 && aside.isEmpty(); ++n) {
        const QString name = journalPath + u'.' + QString::number(n);
        if (!QFile::exists(name))
            aside = name;
    }
    if (aside.isEmpty() || !placeFile(journalPath, aside).ok)
        return QString();
    return aside;
}

QString refusalText(const QString& why)
{
    return QStringLiteral("O cadastro não será gravado: ") + why +
           QStringLiteral(" Corrija os arquivos e reinicie o servidor.");
}

// How many rows are still there up to each place, so that the n-th of them is found in a few
// steps while rows are removed: a row's number in the journal counts the removals before it.
class RowCountTree {
public:
    RowCountTree(size_t places, size_t present) : counts_(places + 1, 0)
    {
        for (size_t i = 1; i <= present; ++i)
            counts_[i] = 1;
        for (size_t i = 1; i <= places; ++i) {
            const size_t up = i + (i & (~i + 1));
            if (up <= places)
                counts_[up] += counts_[i];
        }
    }
    void add(size_t place, int delta)
    {
        for (size_t i = place + 1; i < counts_.size(); i += i & (~i + 1))
            counts_[i] += delta;
    }
    // The place of the row numbered n (0 for the first row still there).
    size_t find(size_t n) const
    {
        size_t place = 0;
        size_t left = n + 1;
        size_t step = 1;
        while (step * 2 < counts_.size())
            step *= 2;
        for (; step > 0; step /= 2) {
            if (place + step < counts_.size() && static_cast<size_t>(counts_[place + step]) < left) {
                place += step;
                left -= static_cast<size_t>(counts_[place]);
            }
        }
        return place;
    }

private:
    std::vector<int> counts_;
};

}  // namespace

bool PlayerRegistry::replay(RegistryRows& rows, const std::vector<RegistryJournal::Record>& records)
{
    using Kind = RegistryJournal::Record::Kind;
    const bool removals = std::any_of(records.begin(), records.end(), [](const RegistryJournal::Record& r) {
        return r.kind == Kind::Remove;
    });
    if (!removals) {
        for (const RegistryJournal::Record& record : records) {
            if (record.kind == Kind::Append) {
                rows.push_back(cutLine(record.line));
            } else {
                if (static_cast<size_t>(record.row) >= rows.size())
                    return false;
                rows.edit(static_cast<size_t>(record.row)) = cutLine(record.line);
            }
        }
        return true;
    }

    // Removing rows one by one would move every later row each time: the rows stay in their
    // places, the removed ones are marked, and the survivors are gathered once at the end.
    const size_t stored = rows.size();
    const size_t appended = static_cast<size_t>(
        std::count_if(records.begin(), records.end(),
                      [](const RegistryJournal::Record& r) { return r.kind == Kind::Append; }));
    std::vector<PlayerRecord> added;
    added.reserve(appended);
    std::vector<char> removed(stored + appended, 0);
    RowCountTree present(stored + appended, stored);
    size_t count = stored;
    for (const RegistryJournal::Record& record : records) {
        if (record.kind == Kind::Append) {
            present.add(stored + added.size(), 1);
            added.push_back(cutLine(record.line));
            ++count;
            continue;
        }
        if (static_cast<size_t>(record.row) >= count)
            return false;
        const size_t place = present.find(static_cast<size_t>(record.row));
        if (record.kind == Kind::Remove) {
            removed[place] = 1;
            present.add(place, -1);
            --count;
        } else if (place < stored) {
            rows.edit(place) = cutLine(record.line);
        } else {
            added[place - stored] = cutLine(record.line);
        }
    }
    RegistryRows kept;
    for (size_t place = 0; place < stored + appended; ++place) {
        if (removed[place])
            continue;
        kept.push_back(place < stored ? std::move(rows.edit(place)) : std::move(added[place - stored]));
    }
    rows = std::move(kept);
    return true;
}

PlayerRegistry::Stored PlayerRegistry::readStored(const QString& filePath, const QString& journalPath,
                                                  const QString& stagingPath, bool finish)
{
    const RegistryJournal::Reading journal = RegistryJournal::read(journalPath);
    Stored stored = readStoredFile(filePath, stagingPath, journal, finish);
    if (!stored.refusal.isEmpty())
        return stored;
    auto refuse = [&](const QString& why) { stored.refusal = refusalText(why); };

    if (journal.unreadable) {
        refuse(QStringLiteral("o diário ") + journalPath + QStringLiteral(" existe mas não pôde ser lido (") +
               journal.error + QStringLiteral(")."));
        return stored;
    }
    if (journal.passedBytes > 0) {
        stored.notice = journalPath + QStringLiteral(
                                          " tinha %1 bytes de gravações interrompidas, que ficaram de lado: "
                                          "nada do que eles guardavam tinha sido respondido.")
                                          .arg(journal.passedBytes);
    }
    if (!journal.hasBase || journal.base != stored.base) {
        // A journal of another file (one put back by hand): harmless when it holds nothing, never
        // replayed when it does, and kept aside for whoever wants its changes back.
        if (journal.records.empty() || !finish)
            return stored;
        const QString aside = putJournalAside(journalPath);
        if (aside.isEmpty()) {
            refuse(QStringLiteral("o diário ") + journalPath + QStringLiteral(" não é de ") + filePath +
                   QStringLiteral(" e não pôde ser posto de lado."));
            return stored;
        }
        if (!stored.notice.isEmpty())
            stored.notice += u' ';
        stored.notice += QStringLiteral("O diário ") + journalPath + QStringLiteral(" não era de ") +
                         filePath +
                         QStringLiteral(
                             " (o arquivo foi trocado?): as mudanças que ele guardava não foram lidas, e ele "
                             "foi guardado como ") +
                         aside + QStringLiteral(". O cadastro começa de cadastro.txt como está.");
        return stored;
    }
    if (!replay(stored.rows, journal.records)) {
        refuse(QStringLiteral("o diário ") + journalPath + QStringLiteral(" fala de um jogador que ") +
               filePath + QStringLiteral(" não tem."));
        return stored;
    }
    stored.journalOurs = true;
    stored.journalRecords = static_cast<qsizetype>(journal.records.size());
    stored.journalLastNumber = journal.lastNumber;
    return stored;
}

PlayerRegistry::Stored PlayerRegistry::readStoredFile(const QString& filePath, const QString& stagingPath,
                                                      const RegistryJournal::Reading& journal, bool finish)
{
    Stored stored;
    FileBytes file = readStartBytes(filePath, stagingPath, journal, finish);
    if (file.status == LineFile::ReadStatus::Unreadable) {
        stored.rows.push_back(cutLine(headerLine()));
        stored.refusal = refusalText(QStringLiteral("o arquivo ") + filePath +
                                     QStringLiteral(" existe mas não pôde ser lido (") + file.error +
                                     QStringLiteral(")."));
        return stored;
    }
    // Each form of the file is let go as soon as the next is made: a million players' file is
    // some 70 MB of bytes and twice that as text.
    stored.base = RegistryJournal::fingerprintOf(file.bytes);
    QStringList lines;
    if (file.status == LineFile::ReadStatus::Ok) {
        QString text = TextCodec::decode(file.bytes);
        file.bytes = QByteArray();
        lines = LineFile::splitLines(text);
    }
    if (lines.isEmpty()) {
        lines.append(headerLine());
        const QByteArray header = TextCodec::encode(LineFile::joinLines(lines));
        stored.base = RegistryJournal::fingerprintOf(header);
        if (finish)
            stored.error = LineFile::writeBytes(filePath, header, LineFile::Access::OwnerOnly).error;
    }
    for (const QString& line : lines)
        stored.rows.push_back(cutLine(line));
    return stored;
}

QStringList PlayerRegistry::storedLines(const QString& filePath)
{
    const Stored stored = readStored(filePath, besideRegistry(filePath, JournalName),
                                     besideRegistry(filePath, StagingName), false);
    QStringList lines;
    for (size_t r = 0; r < stored.rows.size(); ++r)
        lines.append(stored.rows[r].fileLine());
    return lines;
}

void PlayerRegistry::LoadRegistry()
{
    waitForCheckpoint();
    online_.clear();
    indexStale_ = true;
    Stored stored = readStored(filePath_, journal_.path(), stagingPath_, true);
    rows_ = std::move(stored.rows);
    saveRefusal_ = stored.refusal;
    loadNotice_ = stored.notice;
    journal_.reset(stored.base, stored.journalOurs, stored.journalRecords, stored.journalLastNumber);
    rebuildFacts();
    // Column 0 of a line that does not begin with "," holds text: that row loads online.
    rebuildOnline();
    emit registryReset();
    if (!saveRefusal_.isEmpty())
        throw EventError(saveRefusal_);
    if (!stored.error.isEmpty())
        throw EventError(stored.error);
}

void PlayerRegistry::saveChanges()
{
    if (savesRefused())
        throw WriteError(saveRefusal_,
                         QStringLiteral("o arquivo não pôde ser lido quando o servidor começou"));
    const LineFile::WriteResult saved = journal_.save([this](int row) { return lineOf(row); });
    if (!saved.ok)
        throw WriteError(saved.error, saved.reason);
}

void PlayerRegistry::SaveRegistry()
{
    if (savesRefused())
        throw EventError(saveRefusal_);
    waitForCheckpoint();
    // The changes go to the journal first: should the whole file fail to be written, they are
    // kept there for the next start all the same.
    journal_.save([this](int row) { return lineOf(row); });
    const QString error =
        placeCheckpoint(RegistryCheckpoint::write(rows_.snapshot(), filePath_, stagingPath_, QString()));
    if (!error.isEmpty())
        throw EventError(error);
    // Every change is in the file now, also those the journal could not take.
    journal_.forgetChanges();
}

bool PlayerRegistry::startCheckpoint(const QString& backupPath)
{
    if (worker_.joinable()) {
        again_ = true;
        if (!backupPath.isEmpty())
            againBackup_ = backupPath;
        return true;
    }
    QString error = saveRefusal_;
    if (error.isEmpty()) {
        // The snapshot must be exactly the file and its journal, so the journal takes what came
        // before it.
        const LineFile::WriteResult saved = journal_.save([this](int row) { return lineOf(row); });
        error = saved.error;
    }
    if (!error.isEmpty()) {
        emit checkpointFinished({error, backupPath, backupPath.isEmpty() ? QString() : error});
        return false;
    }
    journal_.keepFromNow();
    worker_ = std::thread(
        [this, rows = rows_.snapshot(), file = filePath_, staging = stagingPath_, backupPath]() mutable {
            written_ = RegistryCheckpoint::write(std::move(rows), file, staging, backupPath);
            QMetaObject::invokeMethod(
                this, [this] { finishCheckpoint(); }, Qt::QueuedConnection);
        });
    return true;
}

QString PlayerRegistry::placeCheckpoint(const RegistryCheckpoint::Written& written)
{
    if (!written.ok) {
        journal_.stopKeeping();
        LineFile::remove(stagingPath_);
        return written.error;
    }
    // From here the journal names the staging file: a start finds it in place or puts it there.
    // So it must still be there, as written.
    if (QFileInfo(stagingPath_).size() != written.fingerprint.size) {
        journal_.stopKeeping();
        return QStringLiteral("Não foi possível gravar ") + filePath_ + QStringLiteral(": ") + stagingPath_ +
               QStringLiteral(" foi mudado por outro programa");
    }
    const LineFile::WriteResult rebased = journal_.rebase(written.fingerprint);
    if (!rebased.ok) {
        LineFile::remove(stagingPath_);
        return rebased.error;
    }
    return placeFile(stagingPath_, filePath_).error;
}

void PlayerRegistry::finishCheckpoint()
{
    if (!worker_.joinable())
        return;
    worker_.join();
    // The thread's call to this has nothing left to do.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    const RegistryCheckpoint::Written written = std::move(*written_);
    written_.reset();
    const CheckpointOutcome outcome{placeCheckpoint(written), written.backupPath, written.backupError};
    emit checkpointFinished(outcome);
    if (again_ && !worker_.joinable()) {
        again_ = false;
        startCheckpoint(std::exchange(againBackup_, QString()));
    }
}

void PlayerRegistry::waitForCheckpoint()
{
    while (worker_.joinable())
        finishCheckpoint();
}

size_t PlayerRegistry::findSlot(const QString& nick, size_t hash) const
{
    // At most half the slots are used, so a free one always ends the probe.
    const size_t mask = slots_.size() - 1;
    const auto tag = static_cast<quint32>(hash >> 32);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.head == 0 || (slot.tag == tag && nickMatches(slot.head, nick)))
            return i;
    }
}

void PlayerRegistry::indexRow(int row) const
{
    if ((usedSlots_ + 1) * 2 > slots_.size()) {
        rebuildIndex();  // the row is already in rows_, so the rebuild takes it in
        return;
    }
    const QString& nick = rows_[static_cast<size_t>(row)].Nick;
    const size_t hash = keyHash(nick);
    chainNext_.resize(rows_.size(), 0);
    chainTail_.resize(rows_.size(), 0);
    chainNext_[static_cast<size_t>(row)] = 0;
    Slot& slot = slots_[findSlot(nick, hash)];
    if (slot.head == 0) {
        slot.tag = static_cast<quint32>(hash >> 32);
        slot.head = row;
        chainTail_[static_cast<size_t>(row)] = row;
        ++usedSlots_;
        return;
    }
    int& tail = chainTail_[static_cast<size_t>(slot.head)];
    chainNext_[static_cast<size_t>(tail)] = row;
    tail = row;
}

void PlayerRegistry::rebuildIndex() const
{
    size_t size = 16;
    while (size < rows_.size() * 2)
        size *= 2;
    slots_.assign(size, Slot{});
    usedSlots_ = 0;
    chainNext_.assign(rows_.size(), 0);
    chainTail_.assign(rows_.size(), 0);
    indexStale_ = false;
    for (int r = 1; r < RegistryCount(); ++r)
        indexRow(r);
}

void PlayerRegistry::prefetchLookup(const QString& nick) const
{
    if (indexStale_)
        rebuildIndex();
    __builtin_prefetch(&slots_[keyHash(nick) & (slots_.size() - 1)]);
}

int PlayerRegistry::findKey(const QString& nick) const
{
    if (indexStale_)
        rebuildIndex();
    return slots_[findSlot(nick, keyHash(nick))].head;
}

int PlayerRegistry::FindPlayer(const QString& nick, const QString& password)
{
    const int r = findKey(nick);
    if (r == 0)
        return 0;
    if (!senhaMatches(r, password))
        return -1;
    setField(r, Column::OnlineMark, Player::OnlineMarkOn);
    return r;
}

int PlayerRegistry::FindNick(const QString& text) const
{
    // An exact match is also a match with "a" to "z" upper-cased, so it lies in the same chain.
    for (int r = findKey(text); r != 0; r = chainNext_[static_cast<size_t>(r)]) {
        if (rows_[static_cast<size_t>(r)].Nick == text)
            return r;
    }
    return 0;
}

int PlayerRegistry::FindOnlineNick(const QString& text) const
{
    for (int r = findKey(text); r != 0; r = chainNext_[static_cast<size_t>(r)]) {
        const PlayerRecord& record = rows_[static_cast<size_t>(r)];
        if (record.online() && record.Nick == text)
            return r;
    }
    return 0;
}

bool PlayerRegistry::suspended(int row) const
{
    return facts_.at(static_cast<size_t>(row)).suspended;
}

std::optional<QDate> PlayerRegistry::vidaDate(int row) const
{
    const RowFacts& facts = facts_.at(static_cast<size_t>(row));
    if (!facts.vidaIsDate)
        return std::nullopt;
    return QDate::fromJulianDay(facts.vidaDay);
}

int PlayerRegistry::appendRow(const PlayerRecord& record)
{
    if (!Player::recordAllowed(record))
        return 0;
    // record may be one of rows_ itself: the push takes its copy first.
    rows_.push_back(record);
    facts_.push_back(factsOf(rows_.back()));
    journal_.appended(rows_.back().fileLine());
    const int r = RegistryCount() - 1;
    if (!indexStale_)
        indexRow(r);
    if (rows_.back().online())
        online_.add(r, rows_.back().Sl);
    emit rowAppended(r);
    return r;
}

bool PlayerRegistry::removeRow(int row)
{
    if (!isPlayerRow(row))
        return false;
    const PlayerRecord& removed = rows_[static_cast<size_t>(row)];
    if (removed.online())
        online_.remove(row, removed.Sl);
    online_.renumberAfterRemoval(row);
    rows_.erase(static_cast<size_t>(row));
    facts_.erase(facts_.begin() + row);
    journal_.removed(row);
    indexStale_ = true;
    emit rowRemoved(row);
    return true;
}

bool PlayerRegistry::setField(int row, Column column, const QString& text)
{
    if (!isPlayerRow(row) || !Player::textAllowed(column, text))
        return false;
    RowFacts& facts = facts_[static_cast<size_t>(row)];
    // Every datagram marks its sender online and stores its source address again: the facts
    // answer without reading the row's texts.
    if (column == Column::OnlineMark && facts.marked && text == Player::OnlineMarkOn)
        return true;
    if (column == Column::Ip && facts.ipDotted && Ipv4Text::parse(text) == facts.ip)
        return true;
    if (rows_[static_cast<size_t>(row)].field(column) == text)
        return true;
    PlayerRecord& record = rows_.edit(static_cast<size_t>(row));
    QString& field = record.field(column);
    const bool wasOnline = record.online();
    const QString oldPlace = column == Column::Sl ? field : QString();
    field = sharedShortText(text);
    if (column == Column::OnlineMark && wasOnline != record.online()) {
        if (wasOnline)
            online_.remove(row, record.Sl);
        else
            online_.add(row, record.Sl);
    } else if (column == Column::Sl && wasOnline) {
        online_.move(row, oldPlace, record.Sl);
    }
    if (column == Column::Nick)
        indexStale_ = true;
    if (column != Column::Nv && column != Column::Sl && column != Column::Obj && column != Column::Atrib)
        facts = factsOf(record);
    // The online mark lives in memory only.
    if (column != Column::OnlineMark)
        journal_.changed(row);
    emit fieldChanged(row, static_cast<int>(column));
    return true;
}

bool PlayerRegistry::setRecord(int row, const PlayerRecord& record)
{
    if (!isPlayerRow(row) || !Player::recordAllowed(record))
        return false;
    for (int c = 0; c < ColumnCount; ++c)
        setField(row, static_cast<Column>(c), record.field(static_cast<Column>(c)));
    return true;
}

#include "moc_PlayerRegistry.cpp"
