/*
 * Collects a game's files in memory as named line lists and writes them to the program folder only
 * in write(). config.ini and cadastro.txt stay unset until a call asks for them: config() and
 * registry() start them from the small game's lines or the header line, and every setter or row
 * call goes through those first. Element files are kept apart from their kinds' list files, which
 * grow by one name per call. The read-back accessors give the default lines for an unset file
 * without setting it.
 */
#include "GameFolderBuilder.h"

#include "ElementList.h"
#include "LineFile.h"
#include "PlayerRegistry.h"

#include <utility>

// The small game's config.ini: a server "Dono" with password "clara", its directory on localhost,
// no proxy, new players living 30 days from the hall.
QStringList GameFolderBuilder::smallGameConfig()
{
    return {"Dono", "clara", "Jogo", "", "localhost", "", "80", "", "30", "localhost/", "", "", "hall"};
}

GameFolderBuilder::GameFolderBuilder(QString folder) : folder_(std::move(folder)) {}

GameFolderBuilder& GameFolderBuilder::config()
{
    // Fills only when unset, so lines given by configLines are kept and a later setter edits
    // those.
    if (!config_)
        config_ = smallGameConfig();
    return *this;
}

GameFolderBuilder& GameFolderBuilder::configLine(int number, const QString& text)
{
    config();
    while (config_->size() < number)
        config_->append(QString());
    (*config_)[number - 1] = text;
    return *this;
}

GameFolderBuilder& GameFolderBuilder::serverNick(const QString& nick)
{
    return configLine(1, nick);
}
GameFolderBuilder& GameFolderBuilder::serverPassword(const QString& password)
{
    return configLine(2, password);
}
GameFolderBuilder& GameFolderBuilder::directoryHost(const QString& host)
{
    return configLine(5, host);
}
GameFolderBuilder& GameFolderBuilder::reservedLine(const QString& text)
{
    return configLine(8, text);
}
GameFolderBuilder& GameFolderBuilder::daysOfLife(const QString& days)
{
    return configLine(9, days);
}
GameFolderBuilder& GameFolderBuilder::startPlace(const QString& place)
{
    return configLine(13, place);
}

GameFolderBuilder& GameFolderBuilder::configLines(const QStringList& lines)
{
    config_ = lines;
    return *this;
}

QStringList GameFolderBuilder::configFileLines() const
{
    // Does not set config_: a builder that never asked for config.ini still writes none.
    return config_.value_or(smallGameConfig());
}

GameFolderBuilder& GameFolderBuilder::registry()
{
    if (!registry_)
        registry_ = QStringList{PlayerRegistry::headerLine()};
    return *this;
}

GameFolderBuilder& GameFolderBuilder::player(const RegistryRow& row)
{
    return playerLine(row.line());
}

GameFolderBuilder& GameFolderBuilder::players(const std::vector<RegistryRow>& rows)
{
    registry();
    for (const RegistryRow& row : rows)
        player(row);
    return *this;
}

GameFolderBuilder& GameFolderBuilder::playerLine(const QString& line)
{
    registry();
    registry_->append(line);
    return *this;
}

QStringList GameFolderBuilder::registryLines() const
{
    return registry_.value_or(QStringList{PlayerRegistry::headerLine()});
}

GameFolderBuilder& GameFolderBuilder::rules(const QStringList& lines)
{
    return file(QStringLiteral("regras.inf"), lines);
}

GameFolderBuilder& GameFolderBuilder::listed(ElementKind kind, const QString& name, const QStringList& lines)
{
    const QString listName = ElementList::fileName(kind);
    // A linear search by the list's file name; the first element of a kind starts its list, later
    // ones append in call order.
    auto list = lists_.begin();
    while (list != lists_.end() && list->name != listName)
        ++list;
    if (list == lists_.end())
        lists_.push_back({listName, {name}});
    else
        list->lines.append(name);
    // The element's own file, name.txt, is added too.
    return element(name, lines);
}

GameFolderBuilder& GameFolderBuilder::position(const QString& name, const QStringList& lines)
{
    return listed(ElementKind::Position, name, lines);
}
GameFolderBuilder& GameFolderBuilder::action(const QString& name, const QStringList& lines)
{
    return listed(ElementKind::Action, name, lines);
}
GameFolderBuilder& GameFolderBuilder::object(const QString& name, const QStringList& lines)
{
    return listed(ElementKind::Object, name, lines);
}

GameFolderBuilder& GameFolderBuilder::element(const QString& name, const QStringList& lines)
{
    return file(name + QStringLiteral(".txt"), lines);
}

GameFolderBuilder& GameFolderBuilder::file(const QString& name, const QStringList& lines)
{
    // Kept in call order; a name given twice is stored twice and written twice, the later one
    // last.
    files_.push_back({name, lines});
    return *this;
}

bool GameFolderBuilder::write(QString* error) const
{
    std::vector<NamedLines> all;
    // Writing order: config.ini, cadastro.txt, the list files, then every other file.
    if (config_)
        all.push_back({QStringLiteral("config.ini"), *config_});
    if (registry_)
        all.push_back({QStringLiteral("cadastro.txt"), *registry_});
    all.insert(all.end(), lists_.begin(), lists_.end());
    all.insert(all.end(), files_.begin(), files_.end());

    bool ok = true;
    for (const NamedLines& named : all) {
        const LineFile::WriteResult result = LineFile::write(folder_ + named.name, named.lines);
        // A failure does not stop the loop: every file is still tried and each error text is added
        // on a line of its own.
        if (!result.ok && error)
            *error += result.error + u'\n';
        ok = ok && result.ok;
    }
    return ok;
}
