#include "ConfigFile.h"

#include "LineFile.h"
#include "SecretStore.h"

namespace ConfigFile {

namespace {

bool isPasswordLine(int number)
{
    return number == 2 || number == 12;
}

QString& unopened(ServerSettings& settings, int number)
{
    return number == 2 ? settings.unopenedSenha : settings.unopenedPassw;
}

const QString& unopened(const ServerSettings& settings, int number)
{
    return number == 2 ? settings.unopenedSenha : settings.unopenedPassw;
}

}  // namespace

QString read(const QString& path, ServerSettings& settings, const SecretStore& secrets)
{
    const LineFile::ReadResult file = LineFile::read(path);
    if (file.status == LineFile::ReadStatus::Unreadable) {
        // The settings keep their defaults; writing those over the file would lose what it holds.
        return QStringLiteral("As configurações não foram gravadas: o arquivo ") + path +
               QStringLiteral(" existe mas não pôde ser lido (") + file.error + QStringLiteral(").");
    }
    // A missing file fails without being unreadable, so it is skipped silently and the settings
    // keep their values.
    if (!file.ok())
        return QString();
    const int available = static_cast<int>(std::min<qsizetype>(file.lines.size(), ServerSettings::LineCount));
    for (int number = 1; number <= available; ++number) {
        const QString& text = file.lines[number - 1];
        if (!isPasswordLine(number)) {
            settings.line(number) = text;
            continue;
        }
        // A password this user's key cannot open is never taken as the password itself.
        const std::optional<QString> password = secrets.open(text);
        settings.line(number) = password.value_or(QString());
        // A line that opens clears any earlier unopened text; one that fails is kept raw while its
        // setting stays empty.
        unopened(settings, number) = password ? QString() : text;
    }
    return QString();
}

void write(const QString& path, const ServerSettings& settings, const SecretStore& secrets)
{
    QStringList lines;
    for (int number = 1; number <= ServerSettings::LineCount; ++number) {
        const QString& text = settings.line(number);
        if (!isPasswordLine(number))
            lines.append(text);
        else if (text.isEmpty() && !unopened(settings, number).isEmpty())
            lines.append(unopened(settings, number));
        else
            lines.append(secrets.protect(text));
    }
    LineFile::writeOrThrow(path, lines, LineFile::Access::OwnerOnly);
}

}  // namespace ConfigFile
