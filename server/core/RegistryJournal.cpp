/*
 * Keeps the registry's changes as a journal of checked lines. A base line gives the size and hash
 * of the file the records apply to, and numbered append, remove and set records follow it. Each
 * line opens with eight hex digits of its body's hash, so read takes only whole, intact lines and
 * skips numbers it has already seen. appended and removed number their records at once, while
 * changed only marks rows. save writes marked rows as '=' records of their current line, replacing
 * the file under a base when the journal is not yet its own and appending otherwise. keepFromNow
 * and rebase carry the records saved since a given point onto a new base.
 */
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
    // The size seeds the hash, so texts that differ only by trailing zero bytes, which the tail
    // pads alike, still hash differently.
    quint64 h = 0x9e3779b97f4a7c15ull ^ static_cast<quint64>(size);
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        h = (h ^ qFromLittleEndian<quint64>(data + i)) * Multiplier;
        h ^= h >> 32;
    }
    quint64 tail = 0;
    // The 0 to 7 bytes left over, with data[i] lowest, as a little-endian read of them would give.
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
    // The hash's low 32 bits in lowercase hex, zero-padded: a low word of 0x1a2b becomes 00001a2b.
    return QByteArray::number(static_cast<quint32>(hashOf(record.constData(), record.size())), 16)
        .rightJustified(CheckDigits, '0');
}

// A whole decimal number of digits only, 1 or more; -1 otherwise.
qint64 numberOf(QByteArrayView text, qint64 most)
{
    // More than 19 digits never fit a qint64; a non-digit, or a value above most, also gives -1.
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

// "<n> " and the record: false when it is not one.
bool parseRecord(QByteArrayView body, quint64& number, RegistryJournal::Record& record)
{
    using Kind = RegistryJournal::Record::Kind;
    const qsizetype blank = body.indexOf(' ');
    // A lone CR or LF is refused, so a record never holds a line break.
    if (blank < 0 || body.contains('\r') || body.contains('\n'))
        return false;
    const qint64 n = numberOf(body.first(blank), std::numeric_limits<qint64>::max());
    const QByteArrayView kind = body.sliced(blank + 1);
    if (n < 1 || kind.isEmpty())
        return false;
    number = static_cast<quint64>(n);
    const QByteArrayView rest = kind.sliced(1);
    // The body 12 =3 text gives record number 12, a Set of row 3 with the line text.
    switch (kind.front()) {
        case '+':
            record.kind = Kind::Append;
            record.line = TextCodec::decode(rest.toByteArray());
            return true;
        case '-':
            record.kind = Kind::Remove;
            // A failed number comes back as -1, which the row >= 1 test refuses.
            record.row = static_cast<int>(numberOf(rest, std::numeric_limits<int>::max()));
            return record.row >= 1;
        case '=': {
            const qsizetype space = rest.indexOf(' ');
            if (space < 0)
                return false;
            record.kind = Kind::Set;
            record.row = static_cast<int>(numberOf(rest.first(space), std::numeric_limits<int>::max()));
            record.line = TextCodec::decode(rest.sliced(space + 1).toByteArray());
            return record.row >= 1;
        }
        default:
            return false;
    }
}

bool parseBase(QByteArrayView body, RegistryJournal::Fingerprint& base)
{
    // The form is base <size> <16 hex digits>, as baseRecord writes it; a hash of any other width
    // is refused.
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
    // A missing journal reads as one with no base and no records, not as an error.
    if (file.status == LineFile::ReadStatus::Missing)
        return reading;
    if (!file.ok()) {
        reading.unreadable = true;
        reading.error = file.error;
        return reading;
    }

    // A line that is no whole record is a piece of a save that a crash cut short: passed over,
    // and so is a record read a second time (a save made again after it failed half way).
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = bytes.indexOf("\r\n", at);
        const bool ended = end >= 0;
        if (!ended)
            end = bytes.size();
        const QByteArrayView whole = QByteArrayView(bytes).sliced(at, end - at);
        const qsizetype next = ended ? end + 2 : end;
        const QByteArrayView body =
            whole.size() > CheckDigits ? whole.sliced(CheckDigits + 1) : QByteArrayView();
        // A line is taken only when CRLF ends it, a space follows the eight check digits, and
        // those digits match the body's hash; a last line without CRLF is never taken.
        bool taken = ended && whole.size() > CheckDigits && whole[CheckDigits] == ' ' &&
                     whole.first(CheckDigits) == checkOf(body.toByteArray());
        // Until a base is found, each checked line is tried as the base and passed over if it is
        // not one.
        if (taken && !reading.hasBase) {
            taken = parseBase(body, reading.base);
            reading.hasBase = taken;
        } else if (taken) {
            quint64 number = 0;
            Record record;
            taken = parseRecord(body, number, record);
            // A repeated number is skipped but still counts as taken, so it adds nothing to
            // passedBytes.
            if (taken && number > reading.lastNumber) {
                reading.records.push_back(std::move(record));
                reading.lastNumber = number;
            }
        }
        // The line is counted with its CRLF: a line of 40 bytes adds 42.
        if (!taken)
            reading.passedBytes += next - at;
        at = next;
    }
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

QByteArray RegistryJournal::numbered(const QByteArray& record)
{
    // Numbers are used up even when a save fails; pending_ keeps its numbered records, so a retry
    // writes them again under the same numbers.
    return line(QByteArray::number(nextNumber_++) + ' ' + record);
}

void RegistryJournal::reset(const Fingerprint& base, bool ours, qsizetype records, quint64 lastNumber)
{
    file_.close();
    base_ = base;
    ours_ = ours;
    // A journal that is not yet ours counts no records, since its first save replaces the file.
    records_ = ours ? records : 0;
    // Numbering goes on past the last record read, because read drops any record whose number is
    // not above the last.
    nextNumber_ = lastNumber + 1;
    forgetChanges();
    stopKeeping();
}

void RegistryJournal::appended(const QString& rowLine)
{
    pending_ += numbered('+' + TextCodec::encode(rowLine));
    ++pendingRecords_;
}

void RegistryJournal::removed(int row)
{
    // The rows changed before are saved after this record, so they take their numbers after it.
    std::erase(dirty_, row);
    // With rows 2 and 5 marked, removing row 3 leaves 2 and 4 marked; removing row 5 itself drops
    // its mark.
    for (int& r : dirty_) {
        if (r > row)
            --r;
    }
    if (static_cast<size_t>(row) < dirtyRow_.size())
        dirtyRow_.erase(dirtyRow_.begin() + row);
    pending_ += numbered('-' + QByteArray::number(row));
    ++pendingRecords_;
}

void RegistryJournal::changed(int row)
{
    const auto r = static_cast<size_t>(row);
    if (r >= dirtyRow_.size())
        dirtyRow_.resize(r + 1, 0);
    // A row is listed once however often it changes, and save writes its line as it is at that
    // moment.
    if (dirtyRow_[r])
        return;
    dirtyRow_[r] = 1;
    dirty_.push_back(row);
}

void RegistryJournal::forgetChanges()
{
    pending_.clear();
    pendingRecords_ = 0;
    // Clears only the listed flags, so the cost follows the number of changes, not the table's
    // size.
    for (const int r : dirty_)
        dirtyRow_[static_cast<size_t>(r)] = 0;
    dirty_.clear();
}

LineFile::WriteResult RegistryJournal::save(const std::function<QString(int)>& lineOf)
{
    if (!changesPending())
        return {true, {}};
    QByteArray bytes = pending_;
    std::sort(dirty_.begin(), dirty_.end());
    for (const int r : dirty_)
        bytes += numbered('=' + QByteArray::number(r) + ' ' + TextCodec::encode(lineOf(r)));

    LineFile::WriteResult written;
    if (!ours_) {
        // A journal that is not ours is replaced whole, base line first. Otherwise the file is
        // opened once, kept open, appended to and synced.
        written = LineFile::writeBytes(path_, line(baseRecord(base_)) + bytes, LineFile::Access::OwnerOnly);
        ours_ = written.ok;
    } else {
        written = file_.isOpen() ? LineFile::WriteResult{true, {}} : file_.open(path_);
        if (written.ok)
            written = file_.append(bytes);
        if (written.ok)
            written = file_.sync();
    }
    // On failure the changes stay pending for the next save.
    if (!written.ok)
        return written;
    const qsizetype saved = pendingRecords_ + static_cast<qsizetype>(dirty_.size());
    records_ += saved;
    if (keeping_) {
        kept_ += bytes;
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
    // The new base, followed by every record saved since keepFromNow, replaces the old file.
    const QByteArray bytes = line(baseRecord(newBase)) + kept_;
    const LineFile::WriteResult written = LineFile::writeBytes(path_, bytes, LineFile::Access::OwnerOnly);
    if (written.ok) {
        // The file open for appending is the one just replaced.
        file_.close();
        base_ = newBase;
        ours_ = true;
        records_ = keptRecords_;
    }
    // Keeping ends even when the write fails, and the old base and file then stay in use.
    stopKeeping();
    return written;
}
