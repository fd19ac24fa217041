#include "ClientOptions.h"

#include "Ipv4Text.h"
#include "LineFile.h"
#include "TextCodec.h"

#include <QFile>

namespace {

// An address and its line break: whatever follows is not read.
constexpr qint64 BindFileBytes = 64;

}  // namespace

ClientOptions ClientOptions::ofProgram(const QString& programDir)
{
    ClientOptions options;
    QFile file(programDir + BindFile);
    if (!file.open(QIODevice::ReadOnly))
        return options;
    const QString address =
        LineFile::splitLines(TextCodec::decode(file.read(BindFileBytes))).value(0).trimmed();
    if (Ipv4Text::parse(address))
        options.bindAddress = address;
    return options;
}
