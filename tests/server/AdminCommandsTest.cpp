/*
 * Checks the server's administration commands as players say them: crj creates a player, del
 * deletes one, alt changes a record, inf shows one and spr suspends or reinstates. The Admin
 * fixture registers five players of different levels and rights and puts four of them online. Each
 * test compares what every player was sent, and what the registry and cadastro.txt hold
 * afterwards. expectExchanges clears the datagrams before each message, so every answer is
 * compared on its own.
 */
#include "GameTestSupport.h"

#include "LineFile.h"

#include <functional>
#include <vector>

namespace {

// One player's message and what he alone is answered.
struct Exchange {
    const char* nick;
    QString message;
    QStringList answer;
};

class Admin : public GameTest {
protected:
    void SetUp() override
    {
        // Chefe at 9 and Mestre at 7 hold every right, Sem at 8 holds none, Colega shares Mestre's
        // level and stays offline, and Ana sits at 2.
        player("Chefe", "9", "torre", "", AllRights);
        player("Mestre", "7", "hall", "", AllRights);
        player("Sem", "8", "hall", "", NoMask);
        player("Colega", "7", "hall");
        player("Ana", "2", "hall", "espada:");
        position("torre");
        begin();
        online({"Chefe", "Mestre", "Sem", "Ana"});
    }

    // What is saved: the file and its journal.
    QStringList cadastro() { return fileLines(programDir + "cadastro.txt"); }

    // Each message in turn, said with nothing sent before it, answered exactly so; after (when
    // given) checks more once each answer is in.
    void expectExchanges(const std::vector<Exchange>& exchanges,
                         const std::function<void(const Exchange&)>& after = {})
    {
        for (const Exchange& e : exchanges) {
            // Cleared first, so to() returns only this message's answer.
            udp.clear();
            say(e.nick, e.message);
            EXPECT_EQ(to(e.nick), e.answer) << e.nick << " " << e.message.toStdString();
            if (after)
                after(e);
        }
    }
};

}  // namespace

TEST_F(Admin, CreatingAPlayer)
{
    // Only Chefe may create: Mestre is refused even for a message without a bar, while Chefe's one
    // without a bar goes unanswered, and a comma in a nick is refused.
    expectExchanges({
        {"Mestre", "crj:Novo|pw", {"sys:Você não tem esse poder!"}},
        {"Mestre", "crj:semBarra", {"sys:Você não tem esse poder!"}},
        {"Chefe", "crj:Ana|pw", {"sys:Já existe este jogador!"}},
        {"Chefe", "crj:a,b|pw", {"sys:Texto com caractere inválido!"}},
        {"Chefe", "crj:ana|outra", {"sys:Jogador foi criado!"}},  // another letter case is another nick
        {"Chefe", "crj:Longo|" + QString(60, u's'), {"sys:Jogador foi criado!"}},
        {"Chefe", "crj:Vazio|", {"sys:Jogador foi criado!"}},  // an empty password: he can never log in
        {"Chefe", "crj:semBarra", {}},
    });
    // The last exchange, without a bar, sent nothing to anyone.
    EXPECT_TRUE(udp.sent.empty());

    // Created offline, where the creator stands, and saved.
    EXPECT_EQ(registry().playerCount(), 8);
    EXPECT_EQ(cadastro().value(6), ",ana,outra,,0,torre,!,,:----------:0:0:0:0:0:0,09/04/2024,");
    // The 60-character password is kept to its first 50.
    EXPECT_EQ(record("Longo").Senha, QString(50, u's'));
    EXPECT_FALSE(record("ana").online());
    EXPECT_EQ(record("Vazio").Senha, "");
}

TEST_F(Admin, DeletingAPlayer)
{
    expectExchanges({
        {"Mestre", "del:Ana", {"sys:Você não tem esse poder!"}},
        {"Chefe", "del:ana", {"sys:Não existe este jogador!"}},
    });

    // Mail for Ana is left first, so its file exists to be removed with her.
    say("Mestre", "eml:Ana|só para a Ana");
    ASSERT_TRUE(QFile::exists(programDir + "Ana.eml"));
    udp.clear();
    say("Chefe", "del:Ana");
    // Chefe is answered and sent the list without Ana.
    EXPECT_EQ(to("Chefe"), (QStringList{"sys:Jogador deletado!", "lst:9!Chefe|7!Mestre|8!Sem|..."}));
    EXPECT_TRUE(to("Ana").isEmpty());  // not told
    // FindNick returns 0 when no player has the nick.
    EXPECT_EQ(registry().FindNick("Ana"), 0);
    // Five lines remain once her row is removed.
    EXPECT_EQ(cadastro().size(), 5);
    EXPECT_FALSE(QFile::exists(programDir + "Ana.eml"));  // her mail went with her

    // The deleted player's next datagram registers him anew, without the old mail.
    say("Ana", "png:");
    // Registered anew at level 0.
    EXPECT_EQ(record("Ana").Nv, "0");
    udp.clear();
    say("Ana", "tml:");
    EXPECT_EQ(to("Ana"), QStringList{"sys:Não há e-mail para você!"});

    udp.clear();
    // Chefe may delete his own record.
    say("Chefe", "del:Chefe");
    EXPECT_EQ(to("Chefe").value(0), "sys:Jogador deletado!");
}

TEST_F(Admin, AlteringWithoutRightsChangesTheLevelAndStillSaves)
{
    // Sem has level 8 but no rights: he is refused three times, yet level 5 takes effect while
    // place, Cd and items stay as they were, and the record is saved.
    say("Sem", "alt:Ana|5?torre|ouro:|:x:0:0:0:0:0:0|");
    EXPECT_EQ(to("Sem"), (QStringList{"sys:Você não tem permissão para isso",
                                      "sys:Você não tem permissão para isso!",
                                      "sys:Você não tem permissão para isso!", "who:,Mestre|,Sem|,Ana|...",
                                      "lst:9!Chefe|7!Mestre|8!Sem|5!Ana|..."}));
    EXPECT_EQ(to("Ana"), (QStringList{"ddj:5!hall|espada:|:----------:0:0:0:0:0:0|...", "who:,Mestre|,Sem|,Ana|...",
                                      "lst:9!Chefe|7!Mestre|8!Sem|5!Ana|..."}));
    EXPECT_EQ(cadastro().value(5), ",Ana,pw,10.0.0.5,5,hall,!,espada:,:----------:0:0:0:0:0:0,01/01/2099,");
}

TEST_F(Admin, AlteringWithEveryRight)
{
    say("Mestre", "alt:Ana|3-torre|ouro:|foto:----------:1:2:3:4:5:6|resto");
    // Ana now stands in torre, so she is sent its element lines, and the who lists of both places
    // change; Mestre gets only the new list.
    const QString torre = LineFile::joinLines(elementLines("torre"));
    EXPECT_EQ(to("Ana"), (QStringList{"ddj:3-torre|ouro:|foto:----------:1:2:3:4:5:6|...",
                                      "who:,Chefe|foto,Ana|...", "pos:" + torre,
                                      "lst:9!Chefe|7!Mestre|8!Sem|3-Ana|..."}));
    EXPECT_EQ(to("Chefe").value(0), "who:,Chefe|foto,Ana|...");
    EXPECT_EQ(to("Mestre"), QStringList{"lst:9!Chefe|7!Mestre|8!Sem|3-Ana|..."});
}

TEST_F(Admin, AlteringRefusals)
{
    const PlayerRecord before = record("Ana");
    // Messages of the wrong shape get no answer at all; the rest are refused with a reason that
    // depends on the levels of sender and target.
    expectExchanges(
        {
            {"Ana", "alt:Ana|9!hall|||", {"sys:Você não tem nível de mestre!"}},
            {"Ana", "alt:Ana|9!hall||", {"sys:Você não tem nível de mestre!"}},
            {"Mestre", "alt:Ana|1!hall||", {}},  // three "|"
            {"Mestre", "alt:Ana|1||||", {}},     // level without condition
            {"Mestre", "alt:ana|1!hall|||", {"sys:Não existe este jogador"}},
            {"Mestre", "alt:Chefe|1!hall|||", {"sys:Seu nível é insuficiente!"}},
            {"Mestre", "alt:Colega|1!hall|||", {"sys:Nível insuficiente!"}},
            {"Mestre", "alt:Ana|8!hall|||", {"sys:Exige nível mais alto para isso!"}},
            {"Mestre", "alt:Mestre|8!hall|||", {"sys:Exige nível mais alto para isso!"}},
            {"Mestre", "alt:Ana|x!hall|||", {"sys:Exige nível mais alto para isso!"}},
            {"Mestre", "alt:Ana| !hall|||", {"sys:Nível inválido!"}},
            {"Mestre", "alt:Ana|1xhall|||", {"sys:Condição inválida!"}},
            {"Mestre", "alt:Ana|1!a,b|||", {"sys:Texto com caractere inválido!"}},
            {"Mestre", "alt:Ana|1!hall|a,b|:----------:0:0:0:0:0:0|", {"sys:Texto com caractere inválido!"}},
        },
        [&](const Exchange& e) { EXPECT_EQ(record("Ana"), before) << e.message.toStdString(); });
}

TEST_F(Admin, MasterMayLowerButNotRaiseHimself)
{
    // Lowering himself to 6 works; at 6 he is refused as a non-master, just as Ana at 2 was.
    say("Mestre", "alt:Mestre|6!hall|||:**********:0:0:0:0:0:0|");
    EXPECT_EQ(record("Mestre").Nv, "6");
    udp.clear();
    say("Mestre", "alt:Mestre|7!hall|||:**********:0:0:0:0:0:0|");
    EXPECT_EQ(to("Mestre"), QStringList{"sys:Você não tem nível de mestre!"});
}

TEST_F(Admin, ShowingARecord)
{
    // Only Chefe sees the password; Mestre sees it masked, and Ana at level 2 may not look.
    expectExchanges({
        {"Chefe", "inf:Ana", {"inf:2!hall|espada:|:----------:0:0:0:0:0:0|pw"}},
        {"Mestre", "inf:Ana", {"inf:2!hall|espada:|:----------:0:0:0:0:0:0|******"}},
        {"Ana", "inf:Mestre", {"sys:Seu nível não permite isso!"}},
        {"Ana", "inf:mestre", {"sys:Este jogador não existe!"}},
    });
}

TEST_F(Admin, SuspendingAndReinstating)
{
    expectExchanges({
        {"Ana", "spr:Ana", {"sys:Só um mestre pode fazer isso!"}},
        {"Mestre", "spr:Chefe", {"sys:Seu nível é insuficiente!"}},
        {"Mestre", "spr:ana", {"sys:Este jogador não existe!"}},  // another letter case is another nick
    });

    // Ana's Cd is set to - by hand; spr then shows her record with ?, and a second spr sets it to
    // !.
    registry().setField(registry().FindNick("Ana"), Column::Cd, "-");
    expectExchanges(
        {{"Mestre", "spr:Ana", {"inf:2?hall|espada:|:----------:0:0:0:0:0:0|******", "sys:Feito!"}}});
    // The target player is not told of the change.
    EXPECT_TRUE(to("Ana").isEmpty());
    say("Mestre", "spr:Ana");
    EXPECT_EQ(record("Ana").Cd, "!");

    // The suspension is not saved at once; the suspended player's next datagram is refused.
    say("Mestre", "spr:Ana");
    // The file still holds the ! of the last save, although the third spr has already suspended
    // her.
    EXPECT_EQ(cadastro().value(5).section(',', 6, 6), "!");
    udp.clear();
    say("Ana", "msg:Ana: oi");
    // Her message is refused and she is sent off.
    EXPECT_EQ(to("Ana"), (QStringList{"sys:Você está suspenso!", "off:"}));
}
