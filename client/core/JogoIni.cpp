#include "JogoIni.h"

#include "SecretStore.h"

namespace JogoIni {

namespace {

constexpr int EbookModeLine = 6;

void take(ClientSettings& settings, int number, const QString& text, const SecretStore& secrets)
{
    switch (number) {
        case 1:
            settings.Nick = text;
            break;
        case 2: {
            // A password this user's key cannot open is never taken as the password itself.
            const std::optional<QString> password = secrets.open(text);
            settings.Senha = password.value_or(QString());
            settings.unopenedSenha = password ? QString() : text;
            break;
        }
        case 3:
            settings.Server = text;
            break;
        case 4:
            settings.Proxy = text;
            break;
        case 5:
            settings.PrPort = text;
            break;
        case EbookModeLine:
            settings.EbookMode = text.front();
            break;
        case 7:
            settings.Jogo = text;
            break;
        case 8:
            settings.Url = text;
            break;
        default:
            break;
    }
}

}  // namespace

LineFile::ReadStatus read(const QString& path, ClientSettings& settings, const SecretStore& secrets)
{
    const LineFile::ReadResult file = LineFile::read(path);
    bool whole = file.ok();
    for (int number = 1; whole && number <= ClientSettings::LineCount; ++number) {
        // A file with fewer than eight lines yields a null pointer here, which ends the reading.
        const QString* text = number <= file.lines.size() ? &file.lines[number - 1] : nullptr;
        if (!text || (number == EbookModeLine && text->isEmpty())) {
            whole = false;
            break;
        }
        take(settings, number, *text, secrets);
    }
    if (!whole)
        settings.Jogo = ClientSettings::DefaultJogo;
    return file.status;
}

QStringList lines(const ClientSettings& settings, const SecretStore& secrets)
{
    // The stored line is kept only while no password has been typed or opened; any Senha set
    // afterwards is protected anew.
    const bool keepStored = settings.Senha.isEmpty() && !settings.unopenedSenha.isEmpty();
    const QString senha = keepStored ? settings.unopenedSenha : secrets.protect(settings.Senha);
    return {settings.Nick,  senha,           settings.Server,
            settings.Proxy, settings.PrPort, QString(settings.EbookMode),
            settings.Jogo,  settings.Url};
}

}  // namespace JogoIni
