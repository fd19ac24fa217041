// The demo game holds together and shows every kind of content: every hot area, jump, picture,
// screen, sound, photo and object it names exists, every cursor and link kind is used, every action
// parses and runs without an error, and every element fits in one datagram. Read from the
// repository's demo/ folder (UTF-8) and the pictures the build drew into the run folder.
#include "ActionFile.h"
#include "Atrib.h"
#include "DateText.h"
#include "ElementList.h"
#include "ElementName.h"
#include "Frames.h"
#include "LinkLine.h"
#include "MessageCode.h"
#include "ObjectRecord.h"
#include "PermissionMask.h"
#include "PlayerRecord.h"
#include "PositionFile.h"
#include "QtPrinters.h"
#include "RulesText.h"
#include "ScreenFile.h"
#include "ScriptCommand.h"
#include "ScriptProgram.h"
#include "ScriptSession.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QString Demo = QStringLiteral(TALEWYN_DEMO_DIR "/");
const QString Art = QStringLiteral(TALEWYN_DEMO_ART_DIR "/");

QStringList demoLines(const QString& name)
{
    QFile file(Demo + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

bool exists(const QString& name)
{
    return QFile::exists(Demo + name);
}

// An action's file as the server sends it.
QString actionText(const QString& name)
{
    return demoLines(name + ".txt").join("\r\n");
}

// The script lines of an action, broadcast lines included, as the runner cuts them.
QList<ScriptLine> scriptLines(const QString& name)
{
    QList<ScriptLine> lines;
    const ScriptProgram program(actionText(name));
    for (qsizetype i = 0; i < program.size(); ++i) {
        const ScriptProgram::Line& line = program.line(i);
        if (line.kind == ActionFile::LineKind::Script)
            lines.append(line.script);
        else if (line.kind == ActionFile::LineKind::Broadcast) {
            // What every client in the place runs: the text after "#" as one script line.
            const ScriptProgram relayed(line.broadcast.mid(4));
            if (relayed.size() > 0)
                lines.append(relayed.line(0).script);
        }
    }
    return lines;
}

// A picture drawn with the ColourKey see-through shows it in its corner.
bool hasKeyCorner(const QString& name)
{
    const QImage picture(Art + name);
    return !picture.isNull() && (picture.pixel(0, 0) & 0xFFFFFF) == 0xFF00FFu;
}

class DemoGame : public testing::Test {
protected:
    QStringList positions = demoLines(QString::fromUtf8("posições.txt"));
    QStringList actions = demoLines(QString::fromUtf8("ações.txt"));
    QStringList objects = demoLines(QStringLiteral("objetos.txt"));

    // The screens the actions ask for ("tela"): elements outside the three lists.
    QStringList screens() const
    {
        QStringList names;
        for (const QString& action : actions) {
            for (const ScriptLine& line : scriptLines(action)) {
                if (line.word == "tela")
                    names.append(line.a1().text());
            }
        }
        return names;
    }

    QStringList linkLines() const
    {
        QStringList lines;
        for (const QString& name : positions)
            lines += PositionFile(demoLines(name + ".txt")).linkLines();
        return lines;
    }
};

}  // namespace

TEST_F(DemoGame, ListsAreSortedAndNameExistingElements)
{
    EXPECT_GE(positions.size(), 4);
    EXPECT_EQ(objects.size(), 3);
    for (const QStringList* list : {&positions, &actions, &objects}) {
        for (int i = 0; i < list->size(); ++i) {
            EXPECT_TRUE(ElementName::allows(list->at(i))) << list->at(i).toStdString();
            EXPECT_TRUE(exists(list->at(i) + ".txt")) << list->at(i).toStdString();
            if (i > 0) {
                EXPECT_TRUE(ElementList::sortsBefore(list->at(i - 1), list->at(i)))
                    << list->at(i).toStdString();
            }
        }
    }
    EXPECT_TRUE(positions.contains("hall"));  // where new players start
}

TEST_F(DemoGame, HotAreasLeadToExistingPlacesAndActionsInsideTheScene)
{
    for (const QString& name : positions) {
        const PositionFile position(demoLines(name + ".txt"));
        ASSERT_TRUE(position.isComplete()) << name.toStdString();
        const QImage picture(Art + position.picture());
        EXPECT_EQ(picture.size(), QSize(502, 237)) << name.toStdString();
        if (!position.initialAction().isEmpty()) {
            EXPECT_TRUE(actions.contains(position.initialAction())) << name.toStdString();
        }
        for (const QString& object : position.objects().split(u':', Qt::SkipEmptyParts))
            EXPECT_TRUE(objects.contains(object)) << name.toStdString();
        EXPECT_FALSE(position.linkLines().isEmpty()) << name.toStdString();
        for (const QString& link : position.linkLines()) {
            const auto editor = LinkLine::readEditor(link);
            const LinkLine::ClientFields client = LinkLine::splitClient(link);
            ASSERT_TRUE(editor.rectangle) << link.toStdString();
            const auto& r = *editor.rectangle;
            EXPECT_TRUE(r.left < r.right && r.right <= 501 && r.top < r.bottom && r.bottom <= 236)
                << link.toStdString();
            EXPECT_EQ(editor.target, client[LinkLine::Target]) << link.toStdString();
            const QString picture = client[LinkLine::Picture];
            if (picture.endsWith(".jpg")) {
                EXPECT_FALSE(QImage(Art + picture).isNull()) << link.toStdString();
            } else if (picture.endsWith(".bmp")) {
                EXPECT_TRUE(hasKeyCorner(picture)) << link.toStdString();
            } else {
                EXPECT_EQ(picture, "*") << link.toStdString();
            }
            const QChar type = editor.linkType;
            if (type == LinkLine::ActionLink) {
                EXPECT_TRUE(actions.contains(editor.target)) << link.toStdString();
            } else if (type == LinkLine::PositionLink) {
                EXPECT_TRUE(positions.contains(editor.target)) << link.toStdString();
            }
        }
    }
}

TEST_F(DemoGame, EveryCursorLinkKindAndLinkPictureKindIsUsed)
{
    QSet<QString> cursors;
    QSet<QString> kinds;
    QSet<QString> pictureKinds;
    for (const QString& link : linkLines()) {
        const LinkLine::ClientFields client = LinkLine::splitClient(link);
        cursors.insert(client[LinkLine::CursorCode]);
        kinds.insert(client[LinkLine::LinkType]);
        pictureKinds.insert(client[LinkLine::Picture].right(4));
    }
    EXPECT_EQ(cursors, (QSet<QString>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(kinds, (QSet<QString>{"0", "1", "2"}));
    EXPECT_TRUE(pictureKinds.contains(".jpg"));
    EXPECT_TRUE(pictureKinds.contains(".bmp"));
}

TEST_F(DemoGame, ActionsJumpToTheirOwnLabelsAndUseExistingFiles)
{
    for (const QString& name : actions) {
        const QStringList lines = demoLines(name + ".txt");
        ASSERT_FALSE(lines.isEmpty()) << name.toStdString();
        EXPECT_TRUE(lines[0].startsWith(u'*')) << name.toStdString();
        const ScriptProgram program(actionText(name));
        for (const ScriptLine& line : scriptLines(name)) {
            const std::string where = name.toStdString() + ": " + line.word.toStdString();
            EXPECT_NE(line.command, nullptr) << where;  // a word of the language
            const QString& command = line.word;
            QString jump;
            if (command == "ifreg" || command == "if")
                jump = line.a4().text();
            else if (command == "seobj" || command == "selocal")
                jump = line.a2().text();
            else if (command == "goto")
                jump = line.a1().text();
            if (!jump.isEmpty()) {
                EXPECT_GE(program.labelLine(jump), 0) << where << " " << jump.toStdString();
            }
            if (command == "vapara" || command == "move" || command == "selocal") {
                EXPECT_TRUE(positions.contains(line.a1().text())) << where;
            }
            if (command == "seobj") {
                EXPECT_TRUE(objects.contains(line.a1().text())) << where;
            }
            if (command == "shape" || command == "fig") {
                EXPECT_FALSE(QImage(Art + line.a1().text()).isNull()) << where;
            }
            if (command == "som" || command == "wave") {
                EXPECT_TRUE(QFile::exists(Art + line.a1().text() + ".wav")) << where;
            }
        }
    }
}

// Each family of the language is shown by some action of the game.
TEST_F(DemoGame, EveryFamilyOfScriptCommandsIsUsed)
{
    QSet<QString> used;
    for (const QString& name : actions) {
        for (const ScriptLine& line : scriptLines(name))
            used.insert(line.command ? line.command->word.toString() : line.word);
    }
    const struct {
        const char* family;
        QStringList words;  // the first word of each command; any of them shows the family
    } families[] = {
        {"the scene's font", {"fonte", "size", "cor"}},
        {"text on the scene", {"txt"}},
        {"pictures on the scene", {"shape"}},
        {"chat lines", {"msg"}},
        {"a sound in the place", {"wave"}},
        {"registers changed", {"reg"}},
        {"registers tested", {"ifreg"}},
        {"attributes changed by name", {"atributo"}},
        {"attributes changed by their own command", {"energia", "força", "dinheiro", "sorte", "defesa", "poder"}},
        {"attributes tested", {"if"}},
        {"a pause", {"sleep"}},
        {"a move", {"vapara"}},
        {"a screen", {"tela"}},
        {"the scene layout", {"visor"}},
        {"the chat layout", {"chat"}},
        {"a carried object tested", {"seobj"}},
        {"the place tested", {"selocal"}},
        {"a jump", {"goto"}},
        {"the stop", {"end"}},
    };
    for (const auto& family : families) {
        const bool shown = std::any_of(family.words.begin(), family.words.end(),
                                       [&used](const QString& word) { return used.contains(word); });
        EXPECT_TRUE(shown) << family.family;
    }
}

TEST_F(DemoGame, EveryActionRunsWithoutAnErrorWhereverThePlayerStands)
{
    for (const QString& name : actions) {
        for (const QString& place : positions) {
            for (const QString& carried : {QString(), QStringLiteral("chave:lanterna:livro:")}) {
                ScriptSession session;
                session.fakes.player.place = place;
                session.fakes.player.objects = carried;
                session.fakes.player.attributes.fill(5);
                session.runner.handleAco(actionText(name));
                EXPECT_TRUE(session.fakes.status.shown.isEmpty())
                    << name.toStdString() << " in " << place.toStdString() << ": "
                    << session.fakes.status.shown.join(" | ").toStdString();
                EXPECT_TRUE(session.fakes.effects.paused <= ScriptBounds{}.pauseMilliseconds);
            }
        }
    }
}

TEST_F(DemoGame, TheLockedDoorOpensAtTheFirstTryOnlyForThePlayerWhoCarriesTheKey)
{
    for (const QString& carried : {QString(), QStringLiteral("lanterna:"), QStringLiteral("livro:chave:")}) {
        ScriptSession session;
        session.fakes.player.objects = carried;
        session.runner.handleAco(actionText("porta-torre"));
        const bool opens = carried.contains("chave:");
        EXPECT_EQ(session.fakes.mover.moves, opens ? QStringList{"torre"} : QStringList{}) << carried.toStdString();
    }
}

// A key or a lantern out of reach (left behind the locked door, or carried off by a player who is
// gone, even across a restart of the server, which sets every register to 0) shuts nobody out: the
// old lock gives way at the fifth push and the flint lights the lamp at the fifth strike, and from
// then on at once for the rest of the server's run.
TEST_F(DemoGame, WithoutKeyOrLanternTheDoorAndTheLampGiveWayToAPlayerWhoInsists)
{
    const struct {
        const char* action;
        const char* place;
        QString done;  // the chat line of the way through
        QString atr;   // what the counter of the tries sends at the fifth try
        QStringList moves;
    } locks[] = {
        {"porta-torre",
         "hall",
         "chat Porta: A fechadura velha cede e a porta se abre sem a chave.",
         "atr:5,4",
         {"torre"}},
        {"acender", "torre", "chat Farol: A luz do farol volta a girar sobre o mar!", "atr:6,4", {}},
    };
    for (const auto& lock : locks) {
        ScriptSession session;
        session.fakes.player.place = lock.place;
        for (int attempt = 1; attempt <= 6; ++attempt) {
            const std::string where = std::string(lock.action) + " #" + std::to_string(attempt);
            session.fakes.effects.calls.clear();
            session.fakes.mover.moves.clear();
            session.runner.handleAco(actionText(lock.action));
            const bool through = attempt >= 5;
            EXPECT_EQ(session.fakes.effects.calls.contains(lock.done), through) << where;
            EXPECT_EQ(session.fakes.mover.moves, through ? lock.moves : QStringList{}) << where;
            EXPECT_TRUE(session.fakes.status.shown.isEmpty()) << where;
        }
        EXPECT_EQ(session.fakes.link.sent.count(lock.atr), 1) << lock.action;  // the count stops there
    }
}

TEST_F(DemoGame, ScreensNameAPictureOfTheSceneSize)
{
    ASSERT_FALSE(screens().isEmpty());
    for (const QString& name : screens()) {
        EXPECT_TRUE(ElementName::allows(name)) << name.toStdString();
        const ScreenFile screen(demoLines(name + ".txt"));
        ASSERT_TRUE(screen.hasPicture()) << name.toStdString();
        EXPECT_TRUE(screen.picture().endsWith(".jpg")) << name.toStdString();
        EXPECT_EQ(QImage(Art + screen.picture()).size(), QSize(502, 237)) << name.toStdString();
    }
}

TEST_F(DemoGame, ObjectsAreCarriedByTheirOwnNameWithAPictureAndAnAction)
{
    for (const QString& name : objects) {
        const ObjectRecord record(demoLines(name + ".txt"));
        EXPECT_EQ(record.lines().size(), ObjectRecord::LineCount) << name.toStdString();
        EXPECT_EQ(record.name(), name);
        EXPECT_LT(name.size(), ObjectRecord::NameLimit);
        EXPECT_EQ(QImage(Art + record.picture()).size(), QSize(40, 40)) << name.toStdString();
        EXPECT_TRUE(hasKeyCorner(record.picture())) << name.toStdString();
        EXPECT_TRUE(actions.contains(record.doubleClickAction())) << name.toStdString();
    }
}

TEST_F(DemoGame, AnObjectCountsDownToAnActionAtZero)
{
    int counting = 0;
    for (const QString& name : objects) {
        const ObjectRecord record(demoLines(name + ".txt"));
        bool number = false;
        const int counter = record.line(ObjectRecord::Counter).toInt(&number);
        EXPECT_TRUE(number) << name.toStdString();
        if (counter > 0) {
            ++counting;
            EXPECT_TRUE(actions.contains(record.line(ObjectRecord::ActionAtZero))) << name.toStdString();
        }
    }
    EXPECT_GE(counting, 1);
}

TEST_F(DemoGame, EveryElementFitsInOneDatagramAsWindows1252)
{
    const QStringList screenNames = screens();
    const QStringList* lists[] = {&positions, &actions, &objects, &screenNames};
    for (const QStringList* list : lists) {
        for (const QString& name : *list) {
            const QString text = demoLines(name + ".txt").join("\r\n");
            EXPECT_EQ(TextCodec::decode(TextCodec::encode(text)), text) << name.toStdString();
            EXPECT_TRUE(Frames::fits(MessageCode::Pos, text)) << name.toStdString();
        }
    }
}

TEST_F(DemoGame, RulesDescriptionAndRegistryAreReadyToPlay)
{
    const RulesText rules(demoLines("regras.inf"));
    EXPECT_TRUE(rules.isComplete());
    EXPECT_TRUE(rules.switchesToChatLayout());  // the rules open over the whole game page
    // A player who enters elsewhere than the hall sees only the rules: their first line shows the way back.
    EXPECT_TRUE(demoLines("regras.inf").value(1).contains(QString::fromUtf8("Visão do local / chat")));
    const ScriptProgram welcome(actionText(PositionFile(demoLines("hall.txt")).initialAction()));
    EXPECT_EQ(welcome.line(2).script.word, "visor");  // and entering the hall brings the scene back
    // So does entering every other place: a player comes back where the game was left.
    for (const QString& place : positions) {
        const QString entry = PositionFile(demoLines(place + ".txt")).initialAction();
        const QList<ScriptLine> lines = scriptLines(entry);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const ScriptLine& line) {
            return line.word == "visor";
        })) << place.toStdString();
    }
    EXPECT_GE(demoLines("jogo.inf").size(), 2);

    const QStringList registry = demoLines("cadastro.txt");
    ASSERT_EQ(registry.size(), 3);
    EXPECT_EQ(registry[0], ",Nick,Senha,Ip,Nv,Sl,Cd,Obj,Atrib,Vida,");
    const QStringList master = registry[1].split(u',');
    EXPECT_EQ(master[1], demoLines("config.ini").value(0));  // the server's own nick
    EXPECT_EQ(master[4], "9");
    EXPECT_EQ(PermissionMask::ofAtrib(master[8]).text(), "**********");
    for (const QString& row : registry.mid(1)) {
        const QStringList fields = row.split(u',');
        ASSERT_EQ(fields.size(), 11) << row.toStdString();
        EXPECT_EQ(fields[2], "") << row.toStdString();  // no built-in password: a master gives one
        EXPECT_TRUE(positions.contains(fields[5])) << row.toStdString();
        EXPECT_TRUE(DateText::parseShortDate(fields[9])) << row.toStdString();
        // Each player's photo: a 40 x 50 bitmap for the who-is-here strip, a JPEG for the player page.
        const QString photo = Atrib::photoName(fields[8]);
        ASSERT_FALSE(photo.isEmpty()) << row.toStdString();
        EXPECT_EQ(QImage(Art + photo + ".bmp", "BMP").size(), QSize(40, 50)) << photo.toStdString();
        EXPECT_EQ(QImage(Art + photo + ".jpg", "JPEG").size(), QSize(201, 272)) << photo.toStdString();
    }
    EXPECT_EQ(Atrib::photoName(master[8]), "mestre");
    EXPECT_EQ(demoLines("config.ini").size(), 13);
}
