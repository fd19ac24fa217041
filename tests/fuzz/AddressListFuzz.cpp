// The address list "redir.txt" as the web host may serve it: the input's first line is the server
// name looked up, the rest is the file. An address found is always one of the file's lines.
#include "AddressList.h"
#include "FuzzInput.h"
#include "LineFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringList lines = LineFile::splitLines(FuzzInput::text(data, size));
    const QString server = lines.isEmpty() ? QString() : lines.takeFirst();
    const auto address = AddressList::lookUp(lines, server, QStringLiteral("diretorio.talewyn.test"));
    if (address && !lines.contains(*address))
        std::abort();
    const auto directory = AddressList::lookUp(lines, QStringLiteral("diretorio.talewyn.test"),
                                               QStringLiteral("diretorio.talewyn.test"));
    if (!lines.isEmpty() && directory != lines.first())
        std::abort();
    return 0;
}
