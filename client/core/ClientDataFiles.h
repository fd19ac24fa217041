#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class SecretStore;
struct ClientSettings;
struct PlayerLists;

// The client's three files in its program folder: jogo.ini (the settings), jogadores.txt and
// jogos.txt (the two lists). They are read at the first activation and written at shutdown.
class ClientDataFiles {
public:
    static constexpr QLatin1StringView JogadoresName{"jogadores.txt"};

    ClientDataFiles(QString programDir, ClientSettings& settings, PlayerLists& lists,
                    const SecretStore& secrets);

    // The first activation's reading: the temporary files of saves that a crash cut short go, then
    // the settings from jogo.ini, then each list from its file (a file that is missing or cannot
    // be read leaves its list empty). A stored password that this user's key cannot open is not
    // taken: Senha starts empty, and a line of my games holds an empty password field. No message.
    void load();

    // Shutdown: each file written on its own, atomically, readable by its owner only. A file that
    // could not be read at start is not written (what it holds would be lost), nor is any file
    // before load() ran; a password that cannot be protected leaves its file as it was. A password
    // that could not be opened at load is written back as it was read while nothing replaced it
    // (Senha still empty; the line of my games unchanged). Returns the text of each failure; the
    // other files are written all the same.
    QStringList save() const;

    bool loaded() const { return loaded_; }
    // Lines of my games whose password could not be opened at load.
    qsizetype unopenedGames() const { return unopenedGames_.size(); }

private:
    enum File { Ini, Jogadores, Jogos, FileCount };

    QString path(File file) const;
    void saveOne(File file, QStringList& failures) const;
    QStringList contents(File file) const;

    QString programDir_;
    ClientSettings& settings_;
    PlayerLists& lists_;
    const SecretStore& secrets_;
    bool loaded_ = false;
    bool unreadable_[FileCount] = {};
    QHash<qsizetype, QString> unopenedGames_;  // row of my games -> the line as jogos.txt held it
};
