// The JPEG decoder over libjpeg: any bytes give a picture or an error text, never an end of the
// program, and a picture is never larger than the decoder's bounds. The bound on pixels is a
// megapixel here rather than the programs' 64: a header of a few bytes may claim any size below
// the bound, and libjpeg then takes and clears memory for all of it before the data runs out
// (hundreds of megabytes at the programs' bound), while a whole scene (502 x 237) is an eighth of
// a megapixel.
#include "FuzzInput.h"
#include "JpegDecoder.h"

#include <cstdlib>

namespace {

constexpr qint64 MaxPixels = qint64(1024) * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const JpegDecoder::Result result = JpegDecoder::decode(FuzzInput::bytes(data, size), MaxPixels);
    if (!result.ok() && result.error.isEmpty())
        std::abort();
    if (result.ok() && (result.image.width() > JpegDecoder::MaxSide || result.image.height() > JpegDecoder::MaxSide ||
                        qint64(result.image.width()) * result.image.height() > MaxPixels))
        std::abort();
    return 0;
}
