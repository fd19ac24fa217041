/*
 * Drives the mail commands through GameTest. "eml:" stores a dated line in the recipient's box,
 * and rings the recipient instead when they are online. "slc:" tells an entering player that mail
 * is waiting, and "tml:" delivers every stored line in order, then deletes the box. SetUp
 * registers Ana, Bia and "a:b", and only Ana starts online.
 */
#include "GameTestSupport.h"

namespace {

class Mail : public GameTest {
protected:
    void SetUp() override
    {
        player("Ana");
        player("Bia");
        player("a:b");  // a nick that names no file
        begin();
        online({"Ana"});
    }

    // Follows MailBox's naming, with programDir, then the nick, then ".eml".
    QString boxPath(const QString& nick) const { return programDir + nick + ".eml"; }
};

}  // namespace

TEST_F(Mail, StoredMailArrivesInOrderAndTheBoxIsRemoved)
{
    say("Ana", "eml:Bia|primeira");
    // Advancing the fixture clock by one day changes the stamped date from 10/03/2024 to
    // 11/03/2024 for the second and third mails.
    clock.time = clock.time.addDays(1);
    // Only the first "|" separates the recipient from the text; any later "|" stays in the
    // message.
    say("Ana", "eml:Bia|segunda | com barra");
    say("Ana", "eml:Bia|terceira");
    EXPECT_TRUE(udp.sent.empty());  // Bia is offline, and the sender gets no answer

    say("Bia", "slc:");
    EXPECT_EQ(to("Bia").last(), "msg:Administrador: Existe e-mail para você!");
    udp.clear();
    say("Bia", "tml:");
    // Delivery replays the lines in the order they were appended, each with its sender and date.
    EXPECT_EQ(to("Bia"), (QStringList{"eml:E-mail de Ana (10/03/2024): primeira",
                                      "eml:E-mail de Ana (11/03/2024): segunda | com barra",
                                      "eml:E-mail de Ana (11/03/2024): terceira"}));
    EXPECT_FALSE(QFile::exists(boxPath("Bia")));

    udp.clear();
    // Once the box file is gone, a second "tml:" gets the no-mail answer.
    say("Bia", "tml:");
    EXPECT_EQ(to("Bia"), QStringList{"sys:Não há e-mail para você!"});
}

TEST_F(Mail, MailToOneselfOnlineRingsTheBell)
{
    say("Ana", "eml:Ana|lembrete");
    // An online recipient gets only the bell, yet the mail line is still stored in the box.
    EXPECT_EQ(to("Ana"), QStringList{"bip:9Você tem um e-mail"});
    EXPECT_EQ(fileLines(boxPath("Ana")), QStringList{"eml:E-mail de Ana (10/03/2024): lembrete"});
}

TEST_F(Mail, Refusals)
{
    struct Case {
        QString message;
        QStringList answer;
    };
    // An empty answer means silence: "eml:Bia" has no "|" and no text, and gets no reply. The
    // 2030-character text goes past the size limit.
    const Case cases[] = {
        {"eml:bia|oi", {"sys:Este jogador não existe!"}},  // letter case counts
        {"eml:Zeca|oi", {"sys:Este jogador não existe!"}},
        {"eml:a:b|oi", {"sys:Este jogador não pode receber e-mail!"}},
        {"eml:Bia|oi\r\nsys:falso", {"sys:Texto com caractere inválido!"}},
        {"eml:Bia|" + QString(2030, u'x'), {"sys:E-mail grande demais!"}},
        {"eml:Bia", {}},
    };
    for (const Case& c : cases) {
        udp.clear();
        say("Ana", c.message);
        EXPECT_EQ(to("Ana"), c.answer) << c.message.left(40).toStdString();
    }
    // None of the refused messages may leave a box behind for Bia.
    EXPECT_FALSE(QFile::exists(boxPath("Bia")));
}

TEST_F(Mail, ANickThatNamesNoFileHasNoMail)
{
    // Even a file under that name (this platform allows it) is not the player's box.
    LineFile::write(boxPath("a:b"), {"eml:E-mail de Ana (01/03/2024): oi"});
    say("a:b", "slc:");
    EXPECT_FALSE(to("a:b").contains("msg:Administrador: Existe e-mail para você!"));
    udp.clear();
    say("a:b", "tml:");
    EXPECT_EQ(to("a:b"), QStringList{"sys:Não há e-mail para você!"});
    // The file stored under that name stays untouched; "tml:" neither delivers nor deletes it.
    EXPECT_EQ(fileLines(boxPath("a:b")), QStringList{"eml:E-mail de Ana (01/03/2024): oi"});
}

TEST_F(Mail, TheSenderIsNamedAsRegistered)
{
    // "ANA" logs in on the registered row, so the mail is signed "Ana" as stored, not as typed.
    receive(address("Ana"), "u/#ANA|pw|eml:Bia|oi");  // logs in as Ana
    EXPECT_EQ(fileLines(boxPath("Bia")), QStringList{"eml:E-mail de Ana (10/03/2024): oi"});
}
