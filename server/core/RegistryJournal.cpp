#include "RegistryJournal.h"

#include "TextCodec.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

constexpr char BaseWord[] = "base ";
constexpr int CheckDigits = 8;

// Eight bytes at a time: the fingerprint of a large cadastro.txt is taken at every start.
quint64 hashOf(const char* data, qsizetype size)
{
    constexpr quint64 Multiplier = 0xff51afd7ed558ccdull;
    quint64 h = 0x9e3779b97f4a7c15ull ^ static_cast<quint64>(size);
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        h = (h ^ qFromLittleEndian<quint64>(data + i)) * Multiplier;
        h ^= h >> 32;
    }
    quint64 tail = 0;
    for (qsizetype k = size - 1; k >= i; --k)
        tail = (tail << 8) | static_cast<unsigned char>(data[k]);
    h = (h ^ tail) * Multiplier;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

QByteArray checkOf(const QByteArray& record)
{
    return QByteArray::number(static_cast<quint32>(hashOf(record.constData(), record.size())), 16)
        .rightJustified(CheckDigits, '0');
}

// A whole decimal number of digits only, 1 or more; -1 otherwise.
qint64 numberOf(QByteArrayView text, qint64 most)
{
    if (text.isEmpty() || text.size() > 19)
        return -1;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
        if (value > most)
            return -1;
    }
    return value;
}

bool parseRecord(QByteArrayView body, RegistryJournal::Record& record)
{
    using Kind = RegistryJournal::Record::Kind;
    if (body.isEmpty() || body.contains('\r') || body.contains('\n'))
        return false;
    const QByteArrayView rest = body.sliced(1);
    switch (body.front()) {
        case '+':
            record.kind = Kind::Append;
            record.line = TextCodec::decode(rest.toByteArray());
            return true;
        case '-':
            record.kind = Kind::Remove;
            record.row = static_cast<int>(numberOf(rest, std::numeric_limits<int>::max()));
            return record.row >= 1;
        case '=': {
            const qsizetype blank = rest.indexOf(' ');
            if (blank < 0)
                return false;
            record.kind = Kind::Set;
            record.row = static_cast<int>(numberOf(rest.first(blank), std::numeric_limits<int>::max()));
            record.line = TextCodec::decode(rest.sliced(blank + 1).toByteArray());
            return record.row >= 1;
        }
        default:
            return false;
    }
}

bool parseBase(QByteArrayView body, RegistryJournal::Fingerprint& base)
{
    if (!body.startsWith(BaseWord))
        return false;
    const QByteArrayView rest = body.sliced(sizeof(BaseWord) - 1);
    const qsizetype blank = rest.indexOf(' ');
    if (blank < 0)
        return false;
    const qint64 size = numberOf(rest.first(blank), std::numeric_limits<qint64>::max());
    const QByteArrayView hash = rest.sliced(blank + 1);
    bool ok = false;
    const quint64 value = hash.size() == 16 ? hash.toByteArray().toULongLong(&ok, 16) : 0;
    if (size < 0 || !ok)
        return false;
    base = {size, value};
    return true;
}

}  // namespace

RegistryJournal::Fingerprint RegistryJournal::fingerprintOf(const QByteArray& bytes)
{
    return {bytes.size(), hashOf(bytes.constData(), bytes.size())};
}

RegistryJournal::Reading RegistryJournal::read(const QString& path)
{
    Reading reading;
    QByteArray bytes;
    const LineFile::ReadResult file = LineFile::readBytes(path, bytes);
    if (file.status == LineFile::ReadStatus::Missing)
        return reading;
    if (!file.ok()) {
        reading.unreadable = true;
        reading.error = file.error;
        return reading;
    }

    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype end = bytes.indexOf("\r\n", at);
        if (end < 0)
            break;
        const QByteArrayView whole = QByteArrayView(bytes).sliced(at, end - at);
        if (whole.size() <= CheckDigits || whole[CheckDigits] != ' ')
            break;
        const QByteArrayView body = whole.sliced(CheckDigits + 1);
        if (whole.first(CheckDigits) != checkOf(body.toByteArray()))
            break;
        if (!reading.hasBase) {
            if (!parseBase(body, reading.base))
                break;
            reading.hasBase = true;
        } else {
            Record record;
            if (!parseRecord(body, record))
                break;
            reading.records.push_back(std::move(record));
        }
        at = end + 2;
        reading.wholeBytes = at;
    }
    reading.tornBytes = bytes.size() - reading.wholeBytes;
    return reading;
}

RegistryJournal::RegistryJournal(QString path) : path_(std::move(path)) {}

QByteArray RegistryJournal::line(const QByteArray& record)
{
    QByteArray text = checkOf(record);
    text.reserve(text.size() + record.size() + 3);
    text += ' ';
    text += record;
    text += "\r\n";
    return text;
}

QByteArray RegistryJournal::baseRecord(const Fingerprint& base)
{
    return BaseWord + QByteArray::number(base.size) + ' ' +
           QByteArray::number(base.hash, 16).rightJustified(16, '0');
}

void RegistryJournal::reset(const Fingerprint& base, qint64 wholeBytes, qsizetype records)
{
    base_ = base;
    length_ = wholeBytes;
    records_ = records;
    forgetChanges();
    stopKeeping();
}

void RegistryJournal::appended(const QString& rowLine)
{
    pending_ += line('+' + TextCodec::encode(rowLine));
    ++pendingRecords_;
}

void RegistryJournal::removed(int row)
{
    // The rows changed before are saved after this record, so they take their numbers after it.
    std::erase(dirty_, row);
    for (int& r : dirty_) {
        if (r > row)
            --r;
    }
    if (static_cast<size_t>(row) < dirtyRow_.size())
        dirtyRow_.erase(dirtyRow_.begin() + row);
    pending_ += line('-' + QByteArray::number(row));
    ++pendingRecords_;
}

void RegistryJournal::changed(int row)
{
    const auto r = static_cast<size_t>(row);
    if (r >= dirtyRow_.size())
        dirtyRow_.resize(r + 1, 0);
    if (dirtyRow_[r])
        return;
    dirtyRow_[r] = 1;
    dirty_.push_back(row);
}

void RegistryJournal::forgetChanges()
{
    pending_.clear();
    pendingRecords_ = 0;
    for (const int r : dirty_)
        dirtyRow_[static_cast<size_t>(r)] = 0;
    dirty_.clear();
}

LineFile::WriteResult RegistryJournal::save(const std::function<QString(int)>& lineOf)
{
    if (!changesPending())
        return {true, {}};
    QByteArray bytes;
    if (length_ == 0)
        bytes = line(baseRecord(base_));
    const qsizetype first = bytes.size();
    bytes += pending_;
    std::sort(dirty_.begin(), dirty_.end());
    for (const int r : dirty_)
        bytes += line('=' + QByteArray::number(r) + ' ' + TextCodec::encode(lineOf(r)));

    const LineFile::WriteResult written =
        LineFile::appendSynced(path_, length_, bytes, LineFile::Access::OwnerOnly);
    if (!written.ok)
        return written;
    const qsizetype saved = pendingRecords_ + static_cast<qsizetype>(dirty_.size());
    length_ += bytes.size();
    records_ += saved;
    if (keeping_) {
        kept_ += QByteArrayView(bytes).sliced(first);
        keptRecords_ += saved;
    }
    forgetChanges();
    return written;
}

void RegistryJournal::keepFromNow()
{
    keeping_ = true;
    kept_.clear();
    keptRecords_ = 0;
}

void RegistryJournal::stopKeeping()
{
    keeping_ = false;
    kept_ = QByteArray();
    keptRecords_ = 0;
}

LineFile::WriteResult RegistryJournal::rebase(const Fingerprint& newBase)
{
    const QByteArray bytes = line(baseRecord(newBase)) + kept_;
    const LineFile::WriteResult written = LineFile::writeBytes(path_, bytes, LineFile::Access::OwnerOnly);
    if (written.ok) {
        base_ = newBase;
        length_ = bytes.size();
        records_ = keptRecords_;
    }
    stopKeeping();
    return written;
}
