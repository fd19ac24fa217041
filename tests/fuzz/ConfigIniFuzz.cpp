// config.ini read with the real secret store (its protected password lines included), written
// back and read again: the second reading gives the settings of the first.
#include "ConfigFile.h"
#include "FuzzInput.h"
#include "ServerSettings.h"
#include "SodiumSecretStore.h"

#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const SodiumSecretStore secrets(dir.filePath(QStringLiteral("chave")));
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    FuzzInput::put(path, FuzzInput::bytes(data, size));

    ServerSettings first;
    ConfigFile::read(path, first, secrets);
    ConfigFile::write(path, first, secrets);
    ServerSettings second;
    ConfigFile::read(path, second, secrets);
    if (!(first == second))
        std::abort();
    return 0;
}
