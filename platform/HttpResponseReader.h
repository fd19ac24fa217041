#pragma once

#include "InputLimits.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <utility>

// An HTTP/1.1 response to a GET, read as its bytes arrive, with no socket. It keeps nothing of a
// body: its bytes are handed on as they come. What stands around the body is bounded by headBytes
// (InputLimits::HttpHeadBytes): the head, interim "1xx" heads included, the trailers, and any
// chunk's size line. A response the programs cannot take whole fails at its first fault:
//   - a head past the bound, a status line that is not "HTTP/1.x" and a code, a "101" (nothing
//     was asked to switch protocols);
//   - a Transfer-Encoding other than "chunked", a Content-Encoding other than "identity" (none is
//     ever asked for), Content-Length values that are no length or that disagree;
//   - a chunk's size line that is no hexadecimal size or is past the bound, trailers past it;
//   - a close before the announced length or the last chunk.
// A body with neither a length nor chunks runs to the close. Bytes after the response's end (a
// second response hidden after the first) are never read.
class HttpResponseReader {
public:
    struct Head {
        int status = 0;
        QByteArray reason;
        QList<std::pair<QByteArray, QByteArray>> fields;  // names as sent, values trimmed

        // The first value of the field name (any letter case); empty when there is none.
        QByteArray value(QByteArrayView name) const;
    };

    enum class Stage { Head, Body, Done, Failed };

    explicit HttpResponseReader(qint64 headBytes = InputLimits::HttpHeadBytes) : headBytes_(headBytes) {}

    // Reads the bytes that arrived; the body's among them are appended to body.
    void read(QByteArrayView bytes, QByteArray& body);
    // The connection was closed by the host.
    void closed();

    Stage stage() const { return stage_; }
    // The final head, from the Body stage on.
    const Head& head() const { return head_; }
    // The body's length as announced; -1 when it is chunked or runs to the close.
    qint64 length() const { return length_; }
    // Why the response failed; empty otherwise.
    const QString& error() const { return error_; }

private:
    enum class Part { Head, Fixed, ChunkSize, ChunkData, ChunkEnd, Trailers, ToClose, None };

    // Each takes what it can of bytes from at and returns where it stopped.
    qsizetype readLine(QByteArrayView bytes, qsizetype at, qint64 bound, bool* complete);
    qsizetype readHeadLine(QByteArrayView bytes, qsizetype at);
    qsizetype readChunkLine(QByteArrayView bytes, qsizetype at);
    qsizetype readFixed(QByteArrayView bytes, qsizetype at, QByteArray& body);

    bool takeStatusLine(QByteArrayView line);
    bool takeField(QByteArrayView line);
    void headEnded();
    bool frameBody();
    bool takeChunkSize(QByteArrayView line);
    void fail(const QString& why);
    void done();

    qint64 headBytes_;
    Stage stage_ = Stage::Head;
    Part part_ = Part::Head;
    Head head_;
    QByteArray line_;        // the line still arriving, without its end
    qint64 aroundBody_ = 0;  // bytes of the heads, or of the trailers, so far
    qint64 length_ = -1;
    qint64 left_ = 0;  // of the fixed body or of the chunk
    QString error_;
};
