// The demo game holds together: every hot area, jump, picture, sound and object it names exists,
// and every element fits in one datagram. Read from the repository's demo/ folder (UTF-8) and the
// pictures the build drew into the run folder.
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
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QImage>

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

// The script's words up to the fourth argument, split at single blanks as the runner does.
QStringList words(const QString& line)
{
    QString rest = line.trimmed();
    return rest.split(u' ');
}

class DemoGame : public testing::Test {
protected:
    QStringList positions = demoLines(QString::fromUtf8("posições.txt"));
    QStringList actions = demoLines(QString::fromUtf8("ações.txt"));
    QStringList objects = demoLines(QStringLiteral("objetos.txt"));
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
            EXPECT_EQ(client[LinkLine::Picture], "*") << link.toStdString();
            const QChar type = editor.linkType;
            if (type == LinkLine::ActionLink) {
                EXPECT_TRUE(actions.contains(editor.target)) << link.toStdString();
            } else if (type == LinkLine::PositionLink) {
                EXPECT_TRUE(positions.contains(editor.target)) << link.toStdString();
            }
        }
    }
}

TEST_F(DemoGame, ActionsJumpToTheirOwnLabelsAndUseExistingFiles)
{
    for (const QString& name : actions) {
        const QStringList lines = demoLines(name + ".txt");
        ASSERT_FALSE(lines.isEmpty()) << name.toStdString();
        EXPECT_TRUE(lines[0].startsWith(u'*')) << name.toStdString();
        QStringList labels;
        for (const QString& line : lines) {
            if (ActionFile::kindOf(line) == ActionFile::LineKind::Label)
                labels.append(ActionFile::body(line));
        }
        for (QString line : lines) {
            if (ActionFile::kindOf(line) == ActionFile::LineKind::Broadcast)
                line = ActionFile::body(line);
            if (!line.startsWith(u' '))
                continue;
            const QStringList w = words(line);
            const QString& command = w[0];
            auto argument = [&w](int i) { return w.value(i); };
            QString jump;
            if (command == "ifreg" || command == "if")
                jump = argument(4);
            else if (command == "seobj" || command == "selocal")
                jump = argument(2);
            else if (command == "goto")
                jump = argument(1);
            if (!jump.isEmpty()) {
                EXPECT_TRUE(labels.contains(jump)) << name.toStdString() << ": " << line.toStdString();
            }
            if (command == "vapara") {
                EXPECT_TRUE(positions.contains(argument(1))) << line.toStdString();
            }
            if (command == "seobj") {
                EXPECT_TRUE(objects.contains(argument(1))) << line.toStdString();
            }
            if (command == "shape") {
                EXPECT_FALSE(QImage(Art + argument(1)).isNull()) << line.toStdString();
            }
            if (command == "som") {
                EXPECT_TRUE(QFile::exists(Art + argument(1) + ".wav")) << line.toStdString();
            }
            if (command == "msg") {
                EXPECT_TRUE(line.count(u'"') == 2) << line.toStdString();
            }
        }
    }
}

TEST_F(DemoGame, ObjectsAreCarriedByTheirOwnNameWithAPictureAndAnAction)
{
    for (const QString& name : objects) {
        const ObjectRecord record(demoLines(name + ".txt"));
        EXPECT_EQ(record.lines().size(), ObjectRecord::LineCount) << name.toStdString();
        EXPECT_EQ(record.name(), name);
        EXPECT_LT(name.size(), ObjectRecord::NameLimit);
        const QImage picture(Art + record.picture());
        EXPECT_EQ(picture.size(), QSize(40, 40)) << name.toStdString();
        EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0xFF00FFu) << name.toStdString();  // see-through corner
        EXPECT_TRUE(actions.contains(record.doubleClickAction())) << name.toStdString();
    }
}

TEST_F(DemoGame, EveryElementFitsInOneDatagramAsWindows1252)
{
    for (const QStringList* list : {&positions, &actions, &objects}) {
        for (const QString& name : *list) {
            const QString text = demoLines(name + ".txt").join("\r\n");
            EXPECT_EQ(TextCodec::decode(TextCodec::encode(text)), text) << name.toStdString();
            EXPECT_TRUE(Frames::fits(MessageCode::Pos, text)) << name.toStdString();
        }
    }
}

TEST_F(DemoGame, RulesAndRegistryAreReadyToPlay)
{
    const QStringList rules = demoLines("regras.inf");
    EXPECT_GE(rules.size(), 2);
    EXPECT_FALSE(demoLines("jogo.inf").isEmpty());

    const QStringList registry = demoLines("cadastro.txt");
    ASSERT_EQ(registry.size(), 2);
    EXPECT_EQ(registry[0], ",Nick,Senha,Ip,Nv,Sl,Cd,Obj,Atrib,Vida,");
    const QStringList master = registry[1].split(u',');
    EXPECT_EQ(master[1], demoLines("config.ini").value(0));  // the server's own nick
    EXPECT_EQ(master[2], "");                                // no built-in password: the layout gives it one
    EXPECT_EQ(master[4], "9");
    EXPECT_EQ(PermissionMask::ofAtrib(master[8]).text(), "**********");
    // The master's photo: the who-is-here strip's bitmap and the player page's picture.
    const QString photo = Atrib::photoName(master[8]);
    EXPECT_EQ(photo, "mestre");
    EXPECT_EQ(QImage(Art + photo + ".bmp", "BMP").size(), QSize(40, 50));
    EXPECT_EQ(QImage(Art + photo + ".jpg", "JPEG").size(), QSize(201, 272));
    EXPECT_TRUE(DateText::parseShortDate(master[9]));
    EXPECT_EQ(demoLines("config.ini").size(), 13);
}
