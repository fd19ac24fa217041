// The client's two lists as any program may have left them: the input is jogos.txt and, after its
// first NUL byte, jogadores.txt. They load, save and load again; from the second round on the
// lists come back unchanged, and what the games list shows never holds a password field.
#include "ClientDataFiles.h"
#include "ClientSettings.h"
#include "FakeSecretStore.h"
#include "FuzzInput.h"
#include "JogosFile.h"
#include "PlayerLists.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

struct Round {
    ClientSettings settings = ClientSettings::defaults(Deployment{});
    PlayerLists lists;
    QStringList jogos;
    QStringList jogadores;

    Round(const QString& programDir, const SecretStore& secrets, bool save)
    {
        ClientDataFiles files(programDir, settings, lists, secrets);
        files.load();
        jogos = lists.Jogos.lines();
        jogadores = lists.Jogadores.lines();
        if (save && !files.save().isEmpty())
            std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const QString programDir = dir.path() + u'/';
    const FakeSecretStore secrets;

    const QByteArray input = FuzzInput::bytes(data, size);
    const qsizetype cut = input.indexOf('\0');
    FuzzInput::put(programDir + JogosFile::FileName, input.left(cut));
    FuzzInput::put(programDir + ClientDataFiles::JogadoresName, cut < 0 ? QByteArray() : input.mid(cut + 1));
    QFile::remove(programDir + QLatin1String("jogo.ini"));

    const Round first(programDir, secrets, true);
    const Round second(programDir, secrets, true);
    const Round third(programDir, secrets, false);
    if (second.jogos != third.jogos || second.jogadores != third.jogadores)
        std::abort();
    for (const QString& line : first.jogos) {
        const QString shown = JogosFile::shownPart(line);
        if (shown.size() > line.size() || (shown != line && shown.indexOf(u',', JogosFile::GameWidth) >= 0))
            std::abort();
    }
    return 0;
}
