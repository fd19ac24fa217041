#pragma once

#include "ElementKind.h"
#include "RegistryRow.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A small game written into a server's program folder: config.ini, the player registry, the rules
// and the elements a test asks for. Only what was asked is written, so a test that never names the
// settings leaves config.ini absent. Chained:
//     GameFolderBuilder(programDir).startPlace("praça").player({.nick = "Ana"}).rules({...}).write();
class GameFolderBuilder {
public:
    // folder: the program folder, with a trailing "/".
    explicit GameFolderBuilder(QString folder);

    // config.ini: its thirteen lines, each as a small game's own until a setter changes it.
    GameFolderBuilder& config();
    GameFolderBuilder& serverNick(const QString& nick);          // line 1
    GameFolderBuilder& serverPassword(const QString& password);  // line 2, in clear
    GameFolderBuilder& directoryHost(const QString& host);       // line 5
    GameFolderBuilder& reservedLine(const QString& text);        // line 8
    GameFolderBuilder& daysOfLife(const QString& days);          // line 9
    GameFolderBuilder& startPlace(const QString& place);         // line 13
    // config.ini exactly as given: fewer or more lines than thirteen on purpose.
    GameFolderBuilder& configLines(const QStringList& lines);
    QStringList configFileLines() const;

    // cadastro.txt: the header line, then each row in the order given. An empty registry is the
    // header alone.
    GameFolderBuilder& registry();
    GameFolderBuilder& player(const RegistryRow& row);
    GameFolderBuilder& players(const std::vector<RegistryRow>& rows);
    // A row as typed: for rows that no RegistryRow spells.
    GameFolderBuilder& playerLine(const QString& line);
    QStringList registryLines() const;

    // regras.inf.
    GameFolderBuilder& rules(const QStringList& lines);

    // An element file, named in its kind's list in the order of the calls.
    GameFolderBuilder& position(const QString& name, const QStringList& lines);
    GameFolderBuilder& action(const QString& name, const QStringList& lines);
    GameFolderBuilder& object(const QString& name, const QStringList& lines);
    // An element file that no list names.
    GameFolderBuilder& element(const QString& name, const QStringList& lines);
    // Any other file of the folder.
    GameFolderBuilder& file(const QString& name, const QStringList& lines);

    // Writes everything asked; false (with every failure's text in *error) when a file could not be
    // written.
    bool write(QString* error = nullptr) const;

private:
    struct NamedLines {
        QString name;
        QStringList lines;
    };
    GameFolderBuilder& listed(ElementKind kind, const QString& name, const QStringList& lines);
    GameFolderBuilder& configLine(int number, const QString& text);
    static QStringList smallGameConfig();

    QString folder_;
    std::optional<QStringList> config_;
    std::optional<QStringList> registry_;
    std::vector<NamedLines> files_;
    std::vector<NamedLines> lists_;  // by the list's file name, in the order first named
};
