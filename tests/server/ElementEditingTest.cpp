/*
 * Tests ElementEditing, the editor side of the game's element files. It lists positions, actions
 * or objects from their list files, and opens and saves element files that it finds regardless of
 * case. It builds new elements from a template and adds them to the list, and it reports each
 * problem as a status text through the callback. Files are written as CR LF lines, one byte per
 * character, in a temporary program folder. The tests also cover names kept for server files, a
 * list that is a folder, the byte limit for one reply and the naming of link types.
 */
#include "ElementEditing.h"
#include "LineFile.h"
#include "QtPrinters.h"
#include "ServerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Positions = QString::fromUtf8("posições.txt");
const QString Actions = QString::fromUtf8("ações.txt");

class ElementEditingTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString programDir = dir.path() + u'/';
    ServerSettings settings;
    QStringList statuses;
    // Statuses are collected in order, so tests can compare the exact list.
    ElementEditing editing{programDir, settings, [this](const QString& text) { statuses.append(text); }};

    // The nick appears in the templates as the *mestre line.
    void SetUp() override { settings.Nick = "mestre"; }

    void put(const QString& name, const QStringList& lines) { LineFile::write(programDir + name, lines); }
    QStringList lines(const QString& name) const { return LineFile::read(programDir + name).lines; }
    QByteArray bytes(const QString& name) const
    {
        QFile f(programDir + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList fileNames() const { return QDir(programDir).entryList(QDir::Files, QDir::Name); }
};

}  // namespace

TEST_F(ElementEditingTest, ListsAreShownInListOrderAndAMissingOneIsTold)
{
    put(Positions, {"torre", "Cais", "biblioteca", "ágora"});
    editing.loadStartList();
    // Names come back in a case- and accent-insensitive order, so ágora comes first and Cais falls
    // between biblioteca and torre.
    EXPECT_EQ(editing.names(), (QStringList{"ágora", "biblioteca", "Cais", "torre"}));
    EXPECT_TRUE(statuses.isEmpty());

    // Switching to a category that has no list file empties the names and says which list is
    // missing.
    editing.switchCategory(ElementKind::Action);
    EXPECT_EQ(editing.EditorCategory, ElementKind::Action);
    EXPECT_TRUE(editing.names().isEmpty());
    EXPECT_EQ(statuses, QStringList{QString::fromUtf8("Não achei lista de ações!")});
    editing.switchCategory(ElementKind::Object);
    EXPECT_EQ(statuses.last(), "Não achei lista de objetos!");

    QFile::remove(programDir + Positions);
    statuses.clear();
    // Loading at start-up is silent.
    editing.loadStartList();  // start-up says nothing of a missing list
    EXPECT_TRUE(statuses.isEmpty());
    editing.switchCategory(ElementKind::Position);
    EXPECT_EQ(statuses, QStringList{QString::fromUtf8("Não achei lista de posições!")});
}

TEST_F(ElementEditingTest, OpeningFindsTheFileAsEveryReaderDoes)
{
    put("Hall.txt", {"hall.jpg", "", "", "*mestre"});
    // The file on the disk is Hall.txt, and opening by the lowercase name still finds it.
    EXPECT_EQ(editing.open("hall"), (QStringList{"hall.jpg", "", "", "*mestre"}));
    EXPECT_FALSE(editing.open("cais"));
    EXPECT_EQ(statuses, QStringList{QString::fromUtf8("Não achei arquivo: cais.txt")});

    put("HALL.JPG", {"x"});
    // The picture path keeps the spelling found on the disk.
    EXPECT_EQ(editing.picturePath("hall.jpg"), programDir + "HALL.JPG");
    EXPECT_TRUE(editing.picturePath("cais.jpg").isEmpty());
    EXPECT_TRUE(editing.picturePath("").isEmpty());
}

TEST_F(ElementEditingTest, CreatingWritesTheTemplateAndTheListInOrder)
{
    put(Positions, {"torre", "biblioteca"});
    editing.loadStartList();
    // newElement only builds the template lines; nothing is written until writeNewElement.
    const std::optional<QStringList> made = editing.newElement("cais");
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, (QStringList{"[tela]", "[objetos]", QString::fromUtf8("[ação inicial]"), "*mestre",
                                  "000 000 010 010 0 1 ir-para"}));
    EXPECT_TRUE(editing.writeNewElement("cais", *made));
    EXPECT_EQ(lines("cais.txt"), *made);
    // The list is written back sorted, with the new name in its place.
    EXPECT_EQ(lines(Positions), (QStringList{"biblioteca", "cais", "torre"}));  // the file's order is mended
    EXPECT_EQ(editing.names(), lines(Positions));
    EXPECT_TRUE(statuses.isEmpty());

    // The action template has three lines: the nick, a comment header and a rule of 29 equals
    // signs.
    editing.switchCategory(ElementKind::Action);  // no list yet: it is made
    statuses.clear();
    ASSERT_TRUE(editing.newElement("abrir"));
    EXPECT_EQ(*editing.newElement("abrir"),
              (QStringList{"*mestre", QString::fromUtf8("[Comentário]"), QString(29, u'=')}));
    EXPECT_TRUE(editing.writeNewElement("abrir", *editing.newElement("abrir")));
    EXPECT_EQ(lines(Actions), QStringList{"abrir"});
}

TEST_F(ElementEditingTest, CreatingRefusesEmptyTakenAndServerNames)
{
    put(Positions, {"hall"});
    put("hall.txt", {"hall.jpg"});
    put("abrir.txt", {"*mestre"});  // an action
    put("cadastro.txt", {",Nick,"});
    editing.loadStartList();
    // Each name is refused with its own status: an empty name, an existing file in any case, and
    // names kept for server files, such as the registry, the list files, a date-stamped name and
    // its cad-prefixed form.
    const QList<std::pair<QString, QString>> cases = {
        {"", "Digite o nome do arquivo"},
        {"abrir", QString::fromUtf8("Já existe um arquivo com esse nome!")},
        {"HALL", QString::fromUtf8("Já existe um arquivo com esse nome!")},
        {"cadastro", "Esse nome pertence a um arquivo do servidor!"},
        {QString::fromUtf8("Posições"), "Esse nome pertence a um arquivo do servidor!"},
        {"10-03-2024", "Esse nome pertence a um arquivo do servidor!"},
        {"cad 10-03-2024", "Esse nome pertence a um arquivo do servidor!"},
    };
    const QStringList before = fileNames();
    for (const auto& [name, status] : cases) {
        statuses.clear();
        EXPECT_FALSE(editing.newElement(name)) << name.toStdString();
        EXPECT_EQ(statuses, QStringList{status}) << name.toStdString();
    }
    // No refusal creates or changes a file.
    EXPECT_EQ(fileNames(), before);
    EXPECT_EQ(lines(Positions), QStringList{"hall"});
}

TEST_F(ElementEditingTest, AnElementThatCannotBeWrittenLeavesTheListAlone)
{
    put(Positions, {"hall"});
    editing.loadStartList();
    // A folder with the element file's name makes the write fail.
    ASSERT_TRUE(QDir(programDir).mkdir("cais.txt"));  // nothing can replace a folder
    EXPECT_FALSE(editing.writeNewElement("cais", {"x"}));
    EXPECT_EQ(statuses, QStringList{QString::fromUtf8("Não consegui gravar o arquivo: cais.txt")});
    // On failure, the list file and the names shown are unchanged.
    EXPECT_EQ(lines(Positions), QStringList{"hall"});
    EXPECT_EQ(editing.names(), QStringList{"hall"});
}

TEST_F(ElementEditingTest, AListThatCouldNotBeReadIsNeverWrittenOver)
{
    // The list path is a folder, so the list cannot be read or written.
    ASSERT_TRUE(QDir(programDir).mkdir(Actions));
    editing.switchCategory(ElementKind::Action);
    statuses.clear();
    // The element file itself is still written and the call succeeds; only the list update fails,
    // with its own status.
    EXPECT_TRUE(editing.writeNewElement("abrir", {"*mestre"}));
    EXPECT_EQ(lines("abrir.txt"), QStringList{"*mestre"});
    EXPECT_EQ(statuses, QStringList{QString::fromUtf8("Não consegui gravar a lista: ações.txt")});
    EXPECT_TRUE(QFileInfo(programDir + Actions).isDir());
}

TEST_F(ElementEditingTest, SavingReplacesTheFileFoundAndTellsWhatFails)
{
    put("Hall.txt", {"velho"});
    // Saving hall replaces the existing Hall.txt and adds no hall.txt; U+00A0 is written as the
    // single byte 0xA0.
    EXPECT_TRUE(editing.save("hall", {"hall.jpg", "", QChar(0xa0) + QString("x")}));
    EXPECT_EQ(bytes("Hall.txt"), QByteArray("hall.jpg\r\n\r\n\xa0x\r\n"));
    EXPECT_FALSE(QFile::exists(programDir + "hall.txt"));

    // An empty name is not refused here, and it gives a file named .txt.
    EXPECT_TRUE(editing.save("", {"x"}));  // written as typed
    EXPECT_EQ(bytes(".txt"), "x\r\n");
    EXPECT_TRUE(statuses.isEmpty());

    // Names kept for server files are refused in any case, and nothing is written.
    EXPECT_FALSE(editing.save("CADASTRO", {"x"}));
    EXPECT_EQ(statuses.takeLast(), "Esse nome pertence a um arquivo do servidor!");
    EXPECT_FALSE(QFile::exists(programDir + "CADASTRO.txt"));

    ASSERT_TRUE(QDir(programDir).mkdir("sala.txt"));
    EXPECT_FALSE(editing.save("sala", {"x"}));
    EXPECT_EQ(statuses.takeLast(), QString::fromUtf8("Não consegui gravar o arquivo: sala.txt"));
}

TEST_F(ElementEditingTest, ATextTooLongForOneReplyIsWrittenAndTold)
{
    // 2041 bytes as sent, each line with its CR LF: the longest that reaches the players.
    QStringList fits = {QString(1000, u'a'), QString(1037, QChar(0xe7))};
    EXPECT_TRUE(editing.save("longo", fits));
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(bytes("longo.txt").size(), 2041);

    // An empty line adds two more bytes, for 2043, which passes the limit; the file is still
    // written and a warning is given.
    fits.append(QString());
    EXPECT_TRUE(editing.save("longo", fits));
    EXPECT_EQ(bytes("longo.txt").size(), 2043);
    EXPECT_EQ(
        statuses,
        QStringList{QString::fromUtf8("Atenção: o texto passa de 2041 bytes e não chega aos jogadores!")});
}

TEST_F(ElementEditingTest, TheLinkTypeIsNamed)
{
    // The sixth field picks the text: 0, 1 and 2 have names, and any other value or a missing
    // field gives an empty name.
    const QList<std::pair<const char*, const char*>> cases = {
        {"000 000 010 010 0 0 x", "Tipo de link: sem função definida"},
        {"000 000 010 010 0 1 x", "Tipo de link: ação"},
        {"000 000 010 010 0 2 x", "Tipo de link: mudança de posição"},
        {"000 000 010 010 0 9 x", "Tipo de link: "},
        {"000 000 010 010 0", "Tipo de link: "},
    };
    for (const auto& [line, text] : cases)
        EXPECT_EQ(ElementEditing::linkTypeText(LinkLine::readEditor(line)), QString::fromUtf8(text)) << line;
}
