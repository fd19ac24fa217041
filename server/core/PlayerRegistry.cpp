#include "PlayerRegistry.h"

#include "EventError.h"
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

void PlayerRegistry::writeHeaderOnly()
{
    const QStringList lines{headerLine()};
    const LineFile::WriteResult written = LineFile::write(filePath_, lines, LineFile::Access::OwnerOnly);
    if (!written.ok)
        throw EventError(written.error);
    savedLines_ = lines;
}

void PlayerRegistry::LoadRegistry()
{
    const LineFile::ReadResult read = LineFile::read(filePath_);
    rows_.clear();
    indexStale_ = true;
    saveRefusal_.clear();

    if (read.status == LineFile::ReadStatus::Unreadable) {
        rows_.push_back(cutLine(headerLine()));
        saveRefusal_ = QStringLiteral("O cadastro não será gravado: o arquivo ") + filePath_ +
                       QStringLiteral(" existe mas não pôde ser lido (") + read.error +
                       QStringLiteral("). Corrija o arquivo e reinicie o servidor.");
        emit registryReset();
        throw EventError(saveRefusal_);
    }

    if (read.status == LineFile::ReadStatus::Missing || read.lines.isEmpty()) {
        rows_.push_back(cutLine(headerLine()));
        emit registryReset();
        writeHeaderOnly();
        return;
    }

    rows_.reserve(static_cast<size_t>(read.lines.size()));
    for (const QString& line : read.lines)
        rows_.push_back(cutLine(line));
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
    const LineFile::WriteResult written = LineFile::write(filePath_, lines, LineFile::Access::OwnerOnly);
    if (!written.ok)
        throw EventError(written.error);
    savedLines_ = std::move(lines);
}

void PlayerRegistry::indexRow(int row) const
{
    const size_t h = keyHash(rows_[static_cast<size_t>(row)].Nick);
    chainNext_.resize(rows_.size(), 0);
    chainNext_[static_cast<size_t>(row)] = 0;
    const auto tail = chainTail_.find(h);
    if (tail == chainTail_.end()) {
        chainHead_.insert(h, row);
        chainTail_.insert(h, row);
        return;
    }
    chainNext_[static_cast<size_t>(tail.value())] = row;
    tail.value() = row;
}

void PlayerRegistry::rebuildIndex() const
{
    chainHead_.clear();
    chainTail_.clear();
    chainNext_.assign(rows_.size(), 0);
    chainHead_.reserve(RegistryCount());
    chainTail_.reserve(RegistryCount());
    for (int r = 1; r < RegistryCount(); ++r)
        indexRow(r);
    indexStale_ = false;
}

int PlayerRegistry::findKey(const QString& nick) const
{
    if (indexStale_)
        rebuildIndex();
    for (int r = chainHead_.value(keyHash(nick), 0); r != 0; r = chainNext_[static_cast<size_t>(r)]) {
        if (equalAsciiUpper(rows_[static_cast<size_t>(r)].Nick, nick))
            return r;
    }
    return 0;
}

int PlayerRegistry::FindPlayer(const QString& nick, const QString& password)
{
    const int r = findKey(nick);
    if (r == 0)
        return 0;
    if (!equalAsciiUpper(rows_[static_cast<size_t>(r)].Senha, password))
        return -1;
    setField(r, Column::OnlineMark, Player::OnlineMarkOn);
    return r;
}

int PlayerRegistry::FindNick(const QString& text) const
{
    // An exact match is also a match with "a" to "z" upper-cased, so it lies in the same chain.
    if (indexStale_)
        rebuildIndex();
    for (int r = chainHead_.value(keyHash(text), 0); r != 0; r = chainNext_[static_cast<size_t>(r)]) {
        if (rows_[static_cast<size_t>(r)].Nick == text)
            return r;
    }
    return 0;
}

int PlayerRegistry::appendRow(const PlayerRecord& record)
{
    if (!Player::recordAllowed(record))
        return 0;
    rows_.push_back(record);
    const int r = RegistryCount() - 1;
    if (!indexStale_)
        indexRow(r);
    emit rowAppended(r);
    return r;
}

bool PlayerRegistry::removeRow(int row)
{
    if (!isPlayerRow(row))
        return false;
    rows_.erase(rows_.begin() + row);
    indexStale_ = true;
    emit rowRemoved(row);
    return true;
}

bool PlayerRegistry::setField(int row, Column column, const QString& text)
{
    if (!isPlayerRow(row) || !Player::textAllowed(column, text))
        return false;
    QString& field = rows_[static_cast<size_t>(row)].field(column);
    if (field == text)
        return true;
    field = sharedShortText(text);
    if (column == Column::Nick)
        indexStale_ = true;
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
