#include "PlayerRegistry.h"

#include "DateText.h"
#include "EventError.h"
#include "Ipv4Text.h"
#include "LineFile.h"

#include <array>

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
    : QObject(parent), filePath_(std::move(filePath))
{
    rows_.push_back(cutLine(headerLine()));
    rebuildFacts();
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

QString PlayerRegistry::buildLine(const PlayerRecord& record)
{
    QString line = QStringLiteral(",");
    for (int c = 1; c < ColumnCount; ++c) {
        line += record.field(static_cast<Column>(c));
        line += u',';
    }
    return line;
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
    facts_.reserve(rows_.size());
    for (const PlayerRecord& record : rows_)
        facts_.push_back(factsOf(record));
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

void PlayerRegistry::writeHeaderOnly()
{
    const QStringList lines{headerLine()};
    LineFile::writeOrThrow(filePath_, lines, LineFile::Access::OwnerOnly);
    savedLines_ = lines;
}

void PlayerRegistry::LoadRegistry()
{
    const LineFile::ReadResult read = LineFile::read(filePath_);
    rows_.clear();
    online_.clear();
    indexStale_ = true;
    savedLines_ = QStringList();
    saveRefusal_.clear();

    if (read.status == LineFile::ReadStatus::Unreadable) {
        rows_.push_back(cutLine(headerLine()));
        rebuildFacts();
        saveRefusal_ = QStringLiteral("O cadastro não será gravado: o arquivo ") + filePath_ +
                       QStringLiteral(" existe mas não pôde ser lido (") + read.error +
                       QStringLiteral("). Corrija o arquivo e reinicie o servidor.");
        emit registryReset();
        throw EventError(saveRefusal_);
    }

    if (read.status == LineFile::ReadStatus::Missing || read.lines.isEmpty()) {
        rows_.push_back(cutLine(headerLine()));
        rebuildFacts();
        emit registryReset();
        writeHeaderOnly();
        return;
    }

    rows_.reserve(static_cast<size_t>(read.lines.size()));
    for (const QString& line : read.lines)
        rows_.push_back(cutLine(line));
    rebuildFacts();
    // Column 0 of a line that does not begin with "," holds text: that row loads online.
    rebuildOnline();
    emit registryReset();
}

void PlayerRegistry::SaveRegistry()
{
    if (savesRefused())
        throw EventError(saveRefusal_);
    QStringList lines;
    lines.reserve(RegistryCount());
    for (const PlayerRecord& record : rows_)
        lines.append(buildLine(record));
    LineFile::writeOrThrow(filePath_, lines, LineFile::Access::OwnerOnly);
    savedLines_ = std::move(lines);
    emit saved();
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
    rows_.push_back(record);
    // record may be one of rows_ itself, which the push may just have moved.
    facts_.push_back(factsOf(rows_.back()));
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
    rows_.erase(rows_.begin() + row);
    facts_.erase(facts_.begin() + row);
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
    PlayerRecord& record = rows_[static_cast<size_t>(row)];
    QString& field = record.field(column);
    if (field == text)
        return true;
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
