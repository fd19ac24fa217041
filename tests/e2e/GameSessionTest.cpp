// A scripted game session against the built server program over real UDP on loopback: two
// players enter, chat, move, drop and take an object and mail each other; a master creates,
// alters, suspends and deletes a player. What a modified client could send to take or drop an
// object that is not there to take or drop changes nothing.
#include "GameFolderBuilder.h"
#include "LineFile.h"
#include "PlayerSocket.h"
#include "ServerProcess.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

const QString HostProgram = QStringLiteral(TALEWYNHOST_PATH);

QString frame(const QString& nick, const QString& message)
{
    return QStringLiteral("u/#") + nick + QStringLiteral("|pw|") + message;
}

class GameSession : public testing::Test {
protected:
    ServerProcess server;

    void SetUp() override
    {
        ASSERT_TRUE(ServerProcess::waitForFreePorts({"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.250"}))
            << "the fixed ports stay taken";
        ASSERT_TRUE(
            GameFolderBuilder(server.programDir)
                .config()
                .player({.nick = "Mestre",
                         .level = "9",
                         .place = "torre",
                         .atrib = QString(Atrib::MainMasterAtrib)})
                .rules({"0", "Seja gentil."})
                .position("hall", {"hall.jpg", "espada:", "", "5", "000 000 100 100 3 2 porto * Ao porto"})
                .position("porto", {"porto.jpg", "", "", "5", "000 000 100 100 3 2 hall * Ao hall"})
                .position("torre", {"torre.jpg", "", "", "9"})
                .object("espada", {"espada.bmp", "Uma espada", "", "0", "", "", "", "", "5", "espada"})
                .write());
    }

    QString text(const QString& name) const
    {
        return LineFile::joinLines(server.readFile(server.programDir + name));
    }
};

}  // namespace

TEST_F(GameSession, TwoPlayersAndAMaster)
{
    PlayerSocket ana(QStringLiteral("127.0.0.2"));
    PlayerSocket bia(QStringLiteral("127.0.0.3"));
    PlayerSocket mestre(QStringLiteral("127.0.0.4"));
    ASSERT_TRUE(ana.bound() && bia.bound() && mestre.bound()) << "the client port on 127.0.0.2-4 is taken";
    ASSERT_TRUE(server.start(HostProgram)) << server.output.toStdString();
    const QString rgt = QStringLiteral("u/#rgt:") + QString("0,").repeated(50);
    const QString hall = text("hall.txt");

    // Two new players enter; each is registered at the start place and gets the game.
    EXPECT_EQ(ana.exchange(frame("Ana", "slc:")),
              (QStringList{"u/#ddj:0!hall||:----------:0:0:0:0:0:0|...", "u/#lst:0!Ana|...",
                           "u/#rgs:0\r\nSeja gentil.\r\n", "u/#who:,Ana|...", rgt, "u/#pos:" + hall}));
    EXPECT_EQ(bia.exchange(frame("Bia", "slc:")).mid(0, 4),
              (QStringList{"u/#ddj:0!hall||:----------:0:0:0:0:0:0|...", "u/#lst:0!Ana|0!Bia|...",
                           "u/#rgs:0\r\nSeja gentil.\r\n", "u/#who:,Ana|,Bia|..."}));
    EXPECT_EQ(ana.drain(), (QStringList{"u/#lst:0!Ana|0!Bia|...", "u/#who:,Ana|,Bia|..."}));

    // Chat in the place reaches both.
    EXPECT_EQ(ana.exchange(frame("Ana", "msg:Ana: olá, Bia")), QStringList{"u/#msg:Ana: olá, Bia"});
    EXPECT_EQ(bia.drain(), QStringList{"u/#msg:Ana: olá, Bia"});

    // Ana takes the sword lying here and drops it again; both see the place change.
    const QString emptyHall = "u/#pos:hall.jpg\r\n\r\n\r\n5\r\n000 000 100 100 3 2 porto * Ao porto\r\n";
    EXPECT_EQ(ana.exchange(frame("Ana", "peg:espada")),
              (QStringList{emptyHall, "u/#msg::> Ana pegou espada.",
                           "u/#ddj:0!hall|espada:|:----------:0:0:0:0:0:0|..."}));
    EXPECT_EQ(bia.drain(), (QStringList{emptyHall, "u/#msg::> Ana pegou espada."}));
    EXPECT_EQ(ana.exchange(frame("Ana", "obj:espada:")),
              QStringList{"u/#obj:espada.bmp\r\nUma espada\r\n\r\n0\r\n\r\n\r\n\r\n\r\n5\r\nespada\r\n"});
    EXPECT_EQ(ana.exchange(frame("Ana", "slt:espada")),
              (QStringList{"u/#pos:" + hall, "u/#msg::> Ana soltou espada.",
                           "u/#ddj:0!hall||:----------:0:0:0:0:0:0|..."}));
    EXPECT_EQ(bia.drain(), (QStringList{"u/#pos:" + hall, "u/#msg::> Ana soltou espada."}));

    // Bia walks to the harbour; Ana is not told.
    EXPECT_EQ(bia.exchange(frame("Bia", "mov:porto")),
              (QStringList{"u/#mov:" + text("porto.txt"), "u/#who:,Bia|..."}));
    EXPECT_EQ(ana.drain(300), QStringList());

    // Mail: Bia is rung, fetches it, and the box is gone.
    EXPECT_EQ(ana.exchange(frame("Ana", "eml:Bia|Traga a espada."), 500), QStringList());
    EXPECT_EQ(bia.drain(), QStringList{"u/#bip:9Você tem um e-mail"});
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_EQ(bia.exchange(frame("Bia", "tml:")),
              QStringList{"u/#eml:E-mail de Ana (" + today + "): Traga a espada."});
    EXPECT_EQ(bia.exchange(frame("Bia", "tml:")), QStringList{"u/#sys:Não há e-mail para você!"});
    EXPECT_EQ(bia.exchange(frame("Bia", "eml:Ana|Já vou."), 500), QStringList());
    EXPECT_EQ(ana.drain(), QStringList{"u/#bip:9Você tem um e-mail"});

    // The master creates, alters, suspends and deletes a player.
    const QString online = "u/#lst:9!Mestre|0!Ana|0!Bia|...";
    mestre.exchange(frame("Mestre", "png:"), 500);
    EXPECT_EQ(mestre.exchange(frame("Mestre", "crj:Novo|segredo")),
              QStringList{"u/#sys:Jogador foi criado!"});
    EXPECT_EQ(mestre.exchange(frame("Mestre", "alt:Novo|3!porto|espada:|:-----*----:1:2:3:4:5:6|")),
              QStringList{online});
    EXPECT_EQ(mestre.exchange(frame("Mestre", "inf:Novo")),
              QStringList{"u/#inf:3!porto|espada:|:-----*----:1:2:3:4:5:6|segredo"});
    EXPECT_EQ(mestre.exchange(frame("Mestre", "spr:Novo")),
              (QStringList{"u/#inf:3?porto|espada:|:-----*----:1:2:3:4:5:6|segredo", "u/#sys:Feito!"}));
    EXPECT_EQ(mestre.exchange(frame("Mestre", "del:Novo")),
              (QStringList{"u/#sys:Jogador deletado!", online}));
    EXPECT_EQ(ana.drain(), (QStringList{online, online}));
    // The altered player was put in Bia's place: she learns who is there.
    EXPECT_EQ(bia.drain(), (QStringList{"u/#who:,Bia|...", online, online}));

    ASSERT_TRUE(server.stop());
    const QStringList cadastro = server.readFile(server.programDir + "cadastro.txt");
    EXPECT_EQ(cadastro.size(), 4);
    EXPECT_TRUE(cadastro.filter("Novo").isEmpty());
    EXPECT_EQ(server.readFile(server.programDir + "hall.txt").value(1), "espada:");
}

// A take of what lies elsewhere, a drop of what the sender does not carry and a second take or drop
// of the same object are answered by nothing and change nothing; the honest take and drop keep
// every answer. The server answers a player's datagrams in order, so the answer to the next honest
// request comes first.
TEST_F(GameSession, ObjectsAreTakenOnlyWhereTheyLieAndDroppedOnlyByTheirCarrier)
{
    PlayerSocket ana(QStringLiteral("127.0.0.2"));
    PlayerSocket bia(QStringLiteral("127.0.0.3"));
    ASSERT_TRUE(ana.bound() && bia.bound()) << "the client port on 127.0.0.2-3 is taken";
    ASSERT_TRUE(server.start(HostProgram)) << server.output.toStdString();
    const QString hall = text("hall.txt");
    ana.exchange(frame("Ana", "slc:"));
    bia.exchange(frame("Bia", "slc:"));
    bia.exchange(frame("Bia", "mov:porto"));

    // At the harbour Bia takes the sword that lies in the hall, and drops it without carrying it.
    bia.send(frame("Bia", "peg:espada"));
    bia.send(frame("Bia", "slt:espada"));
    EXPECT_EQ(bia.exchange(frame("Bia", "mov:hall")),
              (QStringList{"u/#mov:" + hall, "u/#who:,Ana|,Bia|..."}));
    ana.drain();

    // Ana takes it; her second take finds nothing there, her drop is answered as ever.
    const QString emptyHall = "u/#pos:hall.jpg\r\n\r\n\r\n5\r\n000 000 100 100 3 2 porto * Ao porto\r\n";
    EXPECT_EQ(ana.exchange(frame("Ana", "peg:espada")),
              (QStringList{emptyHall, "u/#msg::> Ana pegou espada.",
                           "u/#ddj:0!hall|espada:|:----------:0:0:0:0:0:0|..."}));
    ana.send(frame("Ana", "peg:espada"));
    EXPECT_EQ(ana.exchange(frame("Ana", "slt:espada")),
              (QStringList{"u/#pos:" + hall, "u/#msg::> Ana soltou espada.",
                           "u/#ddj:0!hall||:----------:0:0:0:0:0:0|..."}));
    // A second drop has nothing left to drop.
    ana.send(frame("Ana", "slt:espada"));
    EXPECT_EQ(ana.exchange(frame("Ana", "obj:espada:")),
              QStringList{"u/#obj:espada.bmp\r\nUma espada\r\n\r\n0\r\n\r\n\r\n\r\n\r\n5\r\nespada\r\n"});
    EXPECT_EQ(bia.drain(), (QStringList{emptyHall, "u/#msg::> Ana pegou espada.", "u/#pos:" + hall,
                                        "u/#msg::> Ana soltou espada."}));

    ASSERT_TRUE(server.stop());
    EXPECT_EQ(server.readFile(server.programDir + "hall.txt").value(1), "espada:");
    EXPECT_EQ(server.readFile(server.programDir + "porto.txt").value(1), "");
    for (const QString nick : {"Ana", "Bia"}) {
        const QStringList row = server.readFile(server.programDir + "cadastro.txt").filter("," + nick + ",");
        ASSERT_EQ(row.size(), 1) << nick.toStdString();
        EXPECT_EQ(row[0].split(u',').value(7), "") << nick.toStdString();
    }
}
