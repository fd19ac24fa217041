// The client's settings file jogo.ini as any program may have left it: reading never fails, and
// what it reads is written back and read again unchanged from the second round on (the first
// round settles what the file could not say: a short file's defaults, bytes that Windows-1252
// cannot hold, a password in clear).
#include "ClientSettings.h"
#include "FakeSecretStore.h"
#include "FuzzInput.h"
#include "JogoIni.h"
#include "LineFile.h"

#include <QTemporaryDir>

#include <cstdlib>

namespace {

ClientSettings readBack(const QString& path, const ClientSettings& from, const SecretStore& secrets)
{
    if (!LineFile::write(path, JogoIni::lines(from, secrets)).ok)
        std::abort();
    ClientSettings settings = ClientSettings::defaults(Deployment{});
    JogoIni::read(path, settings, secrets);
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.path() + u'/' + JogoIni::FileName;
    const FakeSecretStore secrets;

    FuzzInput::put(path, FuzzInput::bytes(data, size));

    ClientSettings first = ClientSettings::defaults(Deployment{});
    JogoIni::read(path, first, secrets);
    const ClientSettings second = readBack(path, first, secrets);
    const ClientSettings third = readBack(path, second, secrets);
    if (!(second == third))
        std::abort();
    return 0;
}
