// A response as a web host may send it, read by HttpResponseReader in pieces: the input's first
// byte sets the piece size, the rest is the response. However it is cut, the reader ends the same
// way with the same body; a body never holds more than was sent, a fixed one exactly its length,
// and nothing around it passes the bound.
#include "HttpResponseReader.h"

#include <cstdlib>

namespace {

struct Read {
    HttpResponseReader reader{1024};
    QByteArray body;
};

void readInPieces(Read& read, const QByteArray& response, qsizetype piece, bool closed)
{
    for (qsizetype at = 0; at < response.size(); at += piece)
        read.reader.read(QByteArrayView(response).sliced(at, std::min(piece, response.size() - at)),
                         read.body);
    if (closed)
        read.reader.closed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype piece = 1 + data[0] % 64;
    const bool closed = data[0] & 0x80;
    const QByteArray response(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    Read whole;
    Read pieces;
    readInPieces(whole, response, std::max<qsizetype>(1, response.size()), closed);
    readInPieces(pieces, response, piece, closed);
    using Stage = HttpResponseReader::Stage;
    if (whole.reader.stage() != pieces.reader.stage() || whole.body != pieces.body ||
        whole.reader.error() != pieces.reader.error())
        std::abort();
    if (whole.body.size() > response.size())
        std::abort();
    const qint64 length = whole.reader.length();
    if (whole.reader.stage() == Stage::Done && length >= 0 && whole.body.size() != length)
        std::abort();
    qsizetype fields = 0;
    for (const auto& [name, value] : whole.reader.head().fields)
        fields += name.size() + value.size();
    if (fields > 1024)
        std::abort();
    return 0;
}
