/*
 * Parses an HTTP/1.x response piece by piece as a state machine. read() walks each arriving
 * buffer: head lines, chunk sizes, chunk ends and trailers go through readLine(), which gathers
 * them in line_ under a byte bound, while body bytes go straight into the caller's buffer. stage_
 * tells whether the head or body is still expected, or whether the response is done or failed;
 * part_ names the piece expected next. headEnded() and frameBody() turn the final head into a body
 * framing. fail() and done() stop all further reading, so bytes past the end stay unread.
 */
#include "HttpResponseReader.h"

#include <algorithm>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The comma-separated items of every field named name, trimmed, in letter case as sent.
QList<QByteArray> items(const HttpResponseReader::Head& head, QByteArrayView name)
{
    // Empty items are kept, so "a,,b" yields three items. Callers either skip an empty item or
    // refuse it.
    QList<QByteArray> found;
    for (const auto& [field, value] : head.fields) {
        if (field.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& item : value.split(','))
            found.append(trimmed(item).toByteArray());
    }
    return found;
}

// A decimal length of at most 18 digits (no sign, no blank inside), or -1.
qint64 lengthOf(QByteArrayView text)
{
    // Eighteen digits keep the value below 10^18, inside qint64, so the conversion cannot
    // overflow; "+5", " 5" and "" all give -1.
    if (text.isEmpty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), isDigit))
        return -1;
    return text.toLongLong();
}

}  // namespace

QByteArray HttpResponseReader::Head::value(QByteArrayView name) const
{
    for (const auto& [field, value] : fields) {
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void HttpResponseReader::read(QByteArrayView bytes, QByteArray& body)
{
    qsizetype at = 0;
    // The loop stops as soon as fail() or done() moves the stage on, so bytes after the response's
    // end or after a fault are never looked at.
    while (at < bytes.size() && (stage_ == Stage::Head || stage_ == Stage::Body)) {
        switch (part_) {
            case Part::Head:
                at = readHeadLine(bytes, at);
                break;
            case Part::Fixed:
            case Part::ChunkData:
                at = readFixed(bytes, at, body);
                break;
            case Part::ChunkSize:
            case Part::ChunkEnd:
            case Part::Trailers:
                at = readChunkLine(bytes, at);
                break;
            case Part::ToClose:
                body.append(bytes.sliced(at));
                at = bytes.size();
                break;
            case Part::None:
                return;
        }
    }
}

void HttpResponseReader::closed()
{
    // A read-to-close body ends normally on close, and a close before any head byte gets its own
    // message. Any other close while the head or body is still expected is a truncation; a Done or
    // Failed reader is left alone.
    if (stage_ == Stage::Body && part_ == Part::ToClose)
        return done();
    if (stage_ == Stage::Head && aroundBody_ == 0 && line_.isEmpty())
        return fail(QStringLiteral("Erro de rede: a conexão foi encerrada sem resposta"));
    if (stage_ == Stage::Head || stage_ == Stage::Body)
        fail(QStringLiteral("Erro de rede: a conexão foi encerrada antes do fim da resposta"));
}

qsizetype HttpResponseReader::readLine(QByteArrayView bytes, qsizetype at, qint64 bound, bool* complete)
{
    // line_ keeps the pending bytes including the '\n'. With bound 100 and 90 bytes held, an
    // 11-byte piece fails even if it ends the line, while a 10-byte piece passes.
    const qsizetype end = bytes.indexOf('\n', at);
    const qsizetype stop = end < 0 ? bytes.size() : end + 1;
    // The line is refused as soon as it passes the bound, whether or not its end ever comes.
    if (line_.size() + (stop - at) > bound) {
        *complete = false;
        fail(QStringLiteral("Erro de rede: cabeçalho da resposta longo demais (mais de %1 bytes)")
                 .arg(headBytes_));
        return bytes.size();
    }
    line_.append(bytes.sliced(at, stop - at));
    *complete = end >= 0;
    return stop;
}

qsizetype HttpResponseReader::readHeadLine(QByteArrayView bytes, qsizetype at)
{
    bool complete = false;
    // The bound is what remains of headBytes_ for all heads together: with 65,536 and 65,000 bytes
    // already taken, this line may have 536 bytes including its line end.
    at = readLine(bytes, at, headBytes_ - aroundBody_, &complete);
    if (!complete)
        return at;
    aroundBody_ += line_.size();
    QByteArrayView line(line_);
    // Both CRLF and a bare LF end a line.
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    bool taken = true;
    if (head_.status == 0)
        taken = line.isEmpty() || takeStatusLine(line);  // a blank line before it is let pass
    else if (line.isEmpty())
        headEnded();
    else
        taken = takeField(line);
    line_.clear();
    if (!taken)
        fail(QStringLiteral("Erro de rede: resposta inválida do servidor"));
    return at;
}

qsizetype HttpResponseReader::readChunkLine(QByteArrayView bytes, qsizetype at)
{
    const bool trailers = part_ == Part::Trailers;
    bool complete = false;
    // Trailers share one budget. A chunk size line, or the line after a chunk's data, gets the
    // full headBytes_ each, so many chunks never add up against the bound.
    at = readLine(bytes, at, trailers ? headBytes_ - aroundBody_ : headBytes_, &complete);
    if (!complete)
        return at;
    if (trailers)
        aroundBody_ += line_.size();
    QByteArrayView line(line_);
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    bool taken = true;
    if (part_ == Part::ChunkSize) {
        taken = takeChunkSize(line);
    } else if (part_ == Part::ChunkEnd) {
        // The line after a chunk's data must be empty. Either way the next line is read as a chunk
        // size.
        taken = line.isEmpty();
        part_ = Part::ChunkSize;
    } else if (line.isEmpty()) {
        done();  // the trailers' fields themselves are not used
    }
    line_.clear();
    if (!taken)
        fail(QStringLiteral("Erro de rede: bloco inválido na resposta"));
    return at;
}

qsizetype HttpResponseReader::readFixed(QByteArrayView bytes, qsizetype at, QByteArray& body)
{
    // Takes no more than is still owed: with left_ at 10 and 4 bytes remaining, it appends 4 and
    // keeps 6 for the next read().
    const qsizetype taken = qsizetype(std::min<qint64>(left_, bytes.size() - at));
    body.append(bytes.sliced(at, taken));
    left_ -= taken;
    if (left_ == 0) {
        if (part_ == Part::Fixed)
            done();
        else
            part_ = Part::ChunkEnd;
    }
    return at + taken;
}

bool HttpResponseReader::takeStatusLine(QByteArrayView line)
{
    // "HTTP/1.x", a blank, three digits, then a blank and the reason, or nothing.
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || !isDigit(line[7]) || line[8] != ' ' ||
        !isDigit(line[9]) || !isDigit(line[10]) || !isDigit(line[11]) ||
        (line.size() > 12 && line[12] != ' '))
        return false;
    // "HTTP/1.1 404 Not Found" gives 404 and "Not Found", and "HTTP/1.1 200" alone gives an empty
    // reason; a code such as "099" is refused below.
    head_.status = int(line.sliced(9, 3).toInt());
    head_.reason = trimmed(line.sliced(12)).toByteArray();
    return head_.status >= 100;
}

bool HttpResponseReader::takeField(QByteArrayView line)
{
    // A folded line goes on with the field before it.
    if (isBlank(line.front())) {
        // A folded line with no field before it fails the response. The line is never empty here,
        // since the blank line is handled first.
        if (head_.fields.isEmpty())
            return false;
        QByteArray& value = head_.fields.back().second;
        value = trimmed(value + ' ' + trimmed(line).toByteArray()).toByteArray();
        return true;
    }
    const qsizetype colon = line.indexOf(':');
    // Refuses a line with no colon, one that starts with it, and "Name : value" with a blank
    // before the colon.
    if (colon <= 0 || isBlank(line[colon - 1]))
        return false;
    head_.fields.append({line.first(colon).toByteArray(), trimmed(line.sliced(colon + 1)).toByteArray()});
    return true;
}

void HttpResponseReader::headEnded()
{
    // An interim answer ("100 Continue", "103 Early Hints"): the response proper follows, and the
    // bound still counts from the first head.
    if (head_.status < 200 && head_.status != 101) {
        // part_ stays Head and aroundBody_ keeps counting, so the next status line is read against
        // the same bound.
        head_ = Head{};
        return;
    }
    if (head_.status == 101)
        return fail(QStringLiteral("Erro de rede: resposta inválida do servidor"));
    stage_ = Stage::Body;
    if (!frameBody())
        return;
    // A 204 or 304 has no body, and a Content-Length of 0 has an empty one; both finish here
    // without waiting for more bytes.
    if (part_ == Part::None || (part_ == Part::Fixed && left_ == 0))
        done();
}

bool HttpResponseReader::frameBody()
{
    if (head_.status == 204 || head_.status == 304) {
        part_ = Part::None;
        return true;
    }
    for (const QByteArray& coding : items(head_, "Content-Encoding")) {
        if (!coding.isEmpty() && coding.compare("identity", Qt::CaseInsensitive) != 0) {
            fail(QStringLiteral("Erro de rede: codificação não pedida na resposta (%1)")
                     .arg(QString::fromLatin1(coding.left(40))));
            return false;
        }
    }
    const QList<QByteArray> transfer = items(head_, "Transfer-Encoding");
    if (!transfer.isEmpty()) {
        // Only a lone "chunked" is taken. "gzip, chunked" gives two items and fails, and a
        // Transfer-Encoding outranks any Content-Length.
        if (transfer.size() == 1 && transfer.front().compare("chunked", Qt::CaseInsensitive) == 0) {
            part_ = Part::ChunkSize;
            return true;
        }
        fail(QStringLiteral("Erro de rede: codificação de transferência não suportada"));
        return false;
    }
    const QList<QByteArray> lengths = items(head_, "Content-Length");
    if (lengths.isEmpty()) {
        part_ = Part::ToClose;
        return true;
    }
    // Two lengths that disagree leave no way to tell where the body ends: neither is believed.
    const qint64 length = lengthOf(lengths.front());
    // Every copy, the first included, must parse: "10, 10" gives 10, while "10, 12" or "ten"
    // fails.
    for (const QByteArray& other : lengths) {
        if (length < 0 || lengthOf(other) != length) {
            fail(QStringLiteral("Erro de rede: tamanhos em conflito na resposta"));
            return false;
        }
    }
    // length_ is set only here, so chunked and read-to-close bodies report -1.
    length_ = left_ = length;
    part_ = Part::Fixed;
    return true;
}

bool HttpResponseReader::takeChunkSize(QByteArrayView line)
{
    const qsizetype extension = line.indexOf(';');
    const QByteArrayView size = trimmed(extension < 0 ? line : line.first(extension));
    // At most 15 hexadecimal digits: the size can neither overflow nor be negative.
    bool number = false;
    // Fifteen hex digits are at most 2^60 - 1, so any accepted size fits qint64; a sign is refused
    // outright. Anything after ';' is a chunk extension and is ignored.
    const qint64 value = size.size() <= 15 && !size.startsWith('+') && !size.startsWith('-')
                             ? size.toLongLong(&number, 16)
                             : 0;
    if (!number || size.isEmpty())
        return false;
    left_ = value;
    part_ = value == 0 ? Part::Trailers : Part::ChunkData;
    if (part_ == Part::Trailers)
        aroundBody_ = 0;
    return true;
}

void HttpResponseReader::fail(const QString& why)
{
    stage_ = Stage::Failed;
    part_ = Part::None;
    error_ = why;
    line_.clear();
}

void HttpResponseReader::done()
{
    stage_ = Stage::Done;
    part_ = Part::None;
    line_.clear();
}
