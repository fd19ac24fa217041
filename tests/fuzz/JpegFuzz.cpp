// The JPEG decoder over libjpeg: any bytes give a picture or an error text, never an end of the
// program, and a picture is never larger than the decoder's bounds.
#include "FuzzInput.h"
#include "JpegDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const JpegDecoder::Result result = JpegDecoder::decode(FuzzInput::bytes(data, size));
    if (!result.ok() && result.error.isEmpty())
        std::abort();
    if (result.ok() && (result.image.width() > JpegDecoder::MaxSide || result.image.height() > JpegDecoder::MaxSide ||
                        qint64(result.image.width()) * result.image.height() > JpegDecoder::MaxPixels))
        std::abort();
    return 0;
}
