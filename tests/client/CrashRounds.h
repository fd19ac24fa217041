#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What the save loop of the crash test writes in each round, and how a file that survived a kill
// is known to be whole: every line of a round's file names that round, and the file holds all of
// them. The game files are served whole by the test's web host, always the same bytes.
namespace CrashRounds {

inline constexpr int PlayerLines = 4000;
inline constexpr int GameLines = 200;

inline QString nick(int round)
{
    return QStringLiteral("ana-%1").arg(round);
}
inline QString password(int round)
{
    return QStringLiteral("senha-%1").arg(round);
}
inline QString server(int round)
{
    return QStringLiteral("servidor-%1").arg(round);
}

inline QStringList jogadores(int round)
{
    QStringList lines;
    for (int i = 0; i < PlayerLines; ++i)
        lines << QStringLiteral("jogador-%1-%2").arg(round).arg(i);
    return lines;
}

// In clear, as the list holds them while the program runs.
inline QStringList jogos(int round)
{
    QStringList lines;
    for (int i = 0; i < GameLines; ++i)
        lines << QStringLiteral("jogo-%1").arg(i).leftJustified(16, u' ') + nick(round) + u',' + password(round);
    return lines;
}

// The round a whole list belongs to; -1 when the lines are no whole list of any round. The round
// is one of the numbers of the first line.
inline int roundOf(const QStringList& lines, QStringList (*make)(int))
{
    if (lines.isEmpty())
        return -1;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (auto match = number.globalMatch(lines.first()); match.hasNext();) {
        const int round = match.next().captured().toInt();
        if (lines == make(round))
            return round;
    }
    return -1;
}

struct GameFile {
    QString name;
    QByteArray bytes;
};

// Pictures and a sound of the game, large enough that a kill often lands inside their download.
inline QList<GameFile> gameFiles()
{
    QList<GameFile> files;
    const struct {
        const char* name;
        int size;
    } made[] = {{"hall.jpg", 96 * 1024}, {"chave.bmp", 24 * 1024}, {"sino.wav", 64 * 1024}};
    for (const auto& file : made) {
        QByteArray bytes(file.size, '\0');
        unsigned state = qHash(QByteArray(file.name));
        for (char& byte : bytes) {
            state = state * 1103515245u + 12345u;
            byte = char(state >> 23);
        }
        files.append({QString::fromLatin1(file.name), bytes});
    }
    return files;
}

}  // namespace CrashRounds
