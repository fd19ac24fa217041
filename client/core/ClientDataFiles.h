#pragma once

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
    // be read leaves its list empty). No message.
    void load();

    // Shutdown: each file written on its own, atomically; jogo.ini and jogos.txt readable by their
    // owner only. A file that could not be read at start is not written (what it holds would be
    // lost), nor is any file before load() ran; a password that cannot be protected leaves its
    // file as it was. Returns the text of each failure; the other files are written all the same.
    QStringList save() const;

    bool loaded() const { return loaded_; }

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
};
