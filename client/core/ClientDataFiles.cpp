/*
 * Reads the client's three files at start and writes them at shutdown. load records, per file,
 * whether it existed but could not be read, and maps each game row whose password could not be
 * opened to its original line. save consults both, so it must follow load; before load it writes
 * nothing. Each file is written separately, and one file's failure leaves the others to be
 * written.
 */
#include "ClientDataFiles.h"

#include "EventError.h"
#include "JogoIni.h"
#include "JogosFile.h"
#include "LineFile.h"
#include "PlayerLists.h"
#include "SecretStore.h"

ClientDataFiles::ClientDataFiles(QString programDir, ClientSettings& settings, PlayerLists& lists,
                                 const SecretStore& secrets)
    : programDir_(std::move(programDir)), settings_(settings), lists_(lists), secrets_(secrets)
{
}

QString ClientDataFiles::path(File file) const
{
    switch (file) {
        case Ini:
            return programDir_ + JogoIni::FileName;
        case Jogadores:
            return programDir_ + JogadoresName;
        default:
            // Jogos; FileCount is never passed.
            return programDir_ + JogosFile::FileName;
    }
}

void ClientDataFiles::load()
{
    // A save cut short by a crash leaves its temporary file, with the protected passwords.
    LineFile::removeTemporaryFiles(programDir_);
    // Only an unreadable status blocks the later save; a missing file reads as not unreadable, so
    // it is created at shutdown.
    unreadable_[Ini] = JogoIni::read(path(Ini), settings_, secrets_) == LineFile::ReadStatus::Unreadable;

    const LineFile::ReadResult jogadores = LineFile::read(path(Jogadores));
    unreadable_[Jogadores] = jogadores.status == LineFile::ReadStatus::Unreadable;
    lists_.Jogadores.setLines(jogadores.lines);

    const LineFile::ReadResult jogos = LineFile::read(path(Jogos));
    unreadable_[Jogos] = jogos.status == LineFile::ReadStatus::Unreadable;
    QStringList games;
    unopenedGames_.clear();
    for (const QString& line : jogos.lines) {
        const std::optional<QString> opened = JogosFile::openLine(line, secrets_);
        if (!opened)
            unopenedGames_.insert(games.size(), line);
        games.append(opened ? *opened : JogosFile::withoutPassword(line));
    }
    lists_.Jogos.setLines(games);

    loaded_ = true;
}

QStringList ClientDataFiles::contents(File file) const
{
    switch (file) {
        case Ini:
            return JogoIni::lines(settings_, secrets_);
        case Jogadores:
            return lists_.Jogadores.lines();
        default: {
            QStringList lines;
            const QStringList& games = lists_.Jogos.lines();
            for (qsizetype i = 0; i < games.size(); ++i) {
                // A line whose password could not be opened goes back as it was read.
                const auto unopened = unopenedGames_.constFind(i);
                // The original line goes back only while row i still shows that line's text
                // without its password. If the player edited the row, or rows shifted so another
                // text sits there, the row is protected afresh instead.
                const bool keep =
                    unopened != unopenedGames_.cend() && games[i] == JogosFile::withoutPassword(*unopened);
                lines.append(keep ? *unopened : JogosFile::protectLine(games[i], secrets_));
            }
            return lines;
        }
    }
}

void ClientDataFiles::saveOne(File file, QStringList& failures) const
{
    const QString target = path(file);
    // Writing over a file that could not be read would destroy content the client never saw.
    if (unreadable_[file]) {
        failures.append(QStringLiteral("O arquivo ") + target +
                        QStringLiteral(" não foi gravado: ele existe mas não pôde ser lido na partida."));
        return;
    }
    try {
        // Every password is protected before anything is written: a failure leaves the old file.
        const QStringList lines = contents(file);
        LineFile::writeOrThrow(target, lines, LineFile::Access::OwnerOnly);
    } catch (const EventError& error) {
        failures.append(error.text());
    }
}

QStringList ClientDataFiles::save() const
{
    QStringList failures;
    // Before load, the settings and lists hold defaults; writing them would replace the user's
    // files.
    if (!loaded_)
        return failures;
    for (const File file : {Ini, Jogadores, Jogos})
        saveOne(file, failures);
    return failures;
}
