#include "PlayerRegistry.h"

#include "EventError.h"
#include "LineFile.h"

namespace {

// Keeps the first row of each key: later rows with the same key never replace it.
void keepFirst(QHash<QString, int>& index, const QString& key, int row)
{
    const auto found = index.constFind(key);
    if (found == index.constEnd())
        index.insert(key, row);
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

QString PlayerRegistry::lookupKey(const QString& nick)
{
    QString key = nick;
    for (QChar& c : key) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return key;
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
        record.field(static_cast<Column>(column)) = line.mid(start, i - start);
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

void PlayerRegistry::rebuildIndex() const
{
    firstByKey_.clear();
    firstByNick_.clear();
    firstByKey_.reserve(RegistryCount());
    firstByNick_.reserve(RegistryCount());
    for (int r = 1; r < RegistryCount(); ++r) {
        const QString& nick = rows_[static_cast<size_t>(r)].Nick;
        keepFirst(firstByNick_, nick, r);
        keepFirst(firstByKey_, lookupKey(nick), r);
    }
    indexStale_ = false;
}

int PlayerRegistry::FindPlayer(const QString& nick, const QString& password)
{
    if (indexStale_)
        rebuildIndex();
    const auto found = firstByKey_.constFind(lookupKey(nick));
    if (found == firstByKey_.constEnd())
        return 0;
    const int r = found.value();
    if (lookupKey(rows_[static_cast<size_t>(r)].Senha) != lookupKey(password))
        return -1;
    setField(r, Column::OnlineMark, Player::OnlineMarkOn);
    return r;
}

int PlayerRegistry::FindNick(const QString& text) const
{
    if (indexStale_)
        rebuildIndex();
    return firstByNick_.value(text, 0);
}

int PlayerRegistry::appendRow(const PlayerRecord& record)
{
    if (!Player::recordAllowed(record))
        return 0;
    rows_.push_back(record);
    const int r = RegistryCount() - 1;
    if (!indexStale_) {
        keepFirst(firstByNick_, record.Nick, r);
        keepFirst(firstByKey_, lookupKey(record.Nick), r);
    }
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
    field = text;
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
