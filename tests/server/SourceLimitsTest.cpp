// What one source address may ask of the pipeline: registrations and password guesses are
// limited per address, what is answered to it stays within its budget, and a new nick may not hide
// a blank or a control character.
#include "GameTestSupport.h"

#include "AnswerBudget.h"
#include "LoginLock.h"
#include "RegistrationLimit.h"

namespace {

const QString Flooder = QStringLiteral("127.0.0.9");
const QString Other = QStringLiteral("127.0.0.10");

class SourceLimits : public GameTest {
protected:
    void SetUp() override
    {
        player("Ana", "0", "hall");
        player("Chefe", "9", "hall");
        begin();
    }

    void from(const QString& address, const QString& datagram) { receive(address, datagram); }
    void wait(qint64 ms) { clock.time = clock.time.addMSecs(ms); }
    qsizetype told(const QString& part) const
    {
        return std::count_if(sink.statuses.cbegin(), sink.statuses.cend(),
                             [&](const QString& s) { return s.contains(part); });
    }
};

}  // namespace

TEST_F(SourceLimits, OneAddressRegistersAtMostFivePlayersAMinuteAndTheRestIsNotAnswered)
{
    for (int i = 0; i < 8; ++i) {
        from(Flooder, QStringLiteral("u/#novo%1|pw|xyz:").arg(i));
        wait(1000);
    }
    EXPECT_EQ(registry().playerCount(), 2 + RegistrationLimit::MaxPlayers);
    EXPECT_EQ(registry().FindNick("novo5"), 0);
    EXPECT_TRUE(sentTo(Flooder).isEmpty());
    EXPECT_EQ(told(Flooder), 1);             // once a minute for the address

    // Registered players still log in from that address, and other addresses still register.
    udp.clear();
    from(Flooder, "u/#ana|pw|xyz:");
    EXPECT_TRUE(registry().row(1).online());
    EXPECT_EQ(registry().row(1).Ip, Flooder);
    from(Other, "u/#vizinho|pw|xyz:");
    EXPECT_NE(registry().FindNick("vizinho"), 0);

    // A minute after the first registrations the address registers again; told again when it overflows.
    wait(RegistrationLimit::WindowMs - 8000);
    from(Flooder, "u/#depois|pw|xyz:");
    EXPECT_NE(registry().FindNick("depois"), 0);
    wait(RegistrationLimit::WindowMs);
    for (int i = 0; i < 6; ++i)
        from(Flooder, QStringLiteral("u/#mais%1|pw|xyz:").arg(i));
    EXPECT_EQ(told(Flooder), 2);
}

TEST_F(SourceLimits, FiveWrongPasswordsLockThatAddressOutOfThatNickForAMinute)
{
    for (int i = 0; i < LoginLock::MaxFailures; ++i)
        from(Flooder, QStringLiteral("u/#Ana|chute%1|png:").arg(i));
    EXPECT_EQ(sentTo(Flooder), QStringList(LoginLock::MaxFailures, "sys: Este personagem já existe!"));
    EXPECT_EQ(told("Ana"), 1);

    // Locked: no answer whatever the password, the nick in any letter case; the row untouched.
    udp.clear();
    from(Flooder, "u/#Ana|pw|png:");
    from(Flooder, "u/#ANA|errada|png:");
    EXPECT_TRUE(sentTo(Flooder).isEmpty());
    EXPECT_FALSE(registry().row(1).online());

    // Another nick from that address, and the right password from another address, are served.
    from(Flooder, "u/#Chefe|errada|png:");
    EXPECT_EQ(sentTo(Flooder), QStringList{"sys: Este personagem já existe!"});
    from(Other, "u/#ana|pw|png:");
    EXPECT_TRUE(registry().row(1).online());
    EXPECT_EQ(registry().row(1).Ip, Other);
    EXPECT_EQ(told("Ana"), 1);  // told once

    wait(LoginLock::LockMs);
    from(Flooder, "u/#Ana|pw|png:");
    EXPECT_EQ(registry().row(1).Ip, Flooder);
}

TEST_F(SourceLimits, NewNicksWithBlankEndsOrControlCharactersAreRefused)
{
    const QString nicks[] = {"ana ", " ana", QStringLiteral("ana") + QChar::Nbsp, "a\tb", QStringLiteral("a\x7f" "b"),
                             QStringLiteral("a") + QChar(0x81) + "b"};  // 0x81 is a control character in Windows-1252 too
    for (const QString& nick : nicks) {
        udp.clear();
        from(Other, "u/#" + nick + "|pw|png:");
        EXPECT_EQ(sentTo(Other), QStringList{"sys:Texto com caractere inválido!"}) << nick.toStdString();
        udp.clear();
        say("Chefe", "crj:" + nick + "|pw");
        EXPECT_EQ(to("Chefe"), QStringList{"sys:Texto com caractere inválido!"}) << nick.toStdString();
    }
    EXPECT_EQ(registry().playerCount(), 2);

    // A blank inside a nick is a nick like any other.
    udp.clear();
    say("Chefe", "crj:ana maria|pw");
    EXPECT_EQ(to("Chefe"), QStringList{"sys:Jogador foi criado!"});
}

TEST_F(SourceLimits, ASessionStartedOverOnTheSameServerKeepsNoLimitLockOrWaitingAnswerOfTheLastOne)
{
    for (int i = 0; i < RegistrationLimit::MaxPlayers + 1; ++i)
        from(Flooder, QStringLiteral("u/#novo%1|pw|xyz:").arg(i));
    for (int i = 0; i < LoginLock::MaxFailures; ++i)
        from(Other, QStringLiteral("u/#Ana|chute%1|png:").arg(i));
    server->registers().set(7, 42);
    // A creation whose turn has not ended: its change and its answer wait.
    udp.clear();
    server->UDP1DataReceived("u/#Chefe|pw|crj:pendente|pw", address("Chefe"));
    ASSERT_TRUE(registry().changesPending());

    // The files stay as the last session left them: the registrations answered are there, the
    // waiting one never reached the disk, and its answer is never sent.
    server->forgetSession();
    EXPECT_FALSE(server->dayLog().isOpen());
    start();
    EXPECT_FALSE(registry().changesPending());
    EXPECT_EQ(registry().playerCount(), 2 + RegistrationLimit::MaxPlayers);
    EXPECT_EQ(registry().FindNick("pendente"), 0);
    server->finishTurn();
    EXPECT_TRUE(to("Chefe").isEmpty());
    EXPECT_EQ(server->registers().value(7), 0);

    udp.clear();
    for (int i = 0; i < RegistrationLimit::MaxPlayers; ++i)
        from(Flooder, QStringLiteral("u/#outro%1|pw|xyz:").arg(i));
    EXPECT_EQ(registry().playerCount(), 2 + 2 * RegistrationLimit::MaxPlayers);
    from(Other, "u/#Ana|pw|png:");
    EXPECT_EQ(registry().row(1).Ip, Other);
    EXPECT_EQ(told(Flooder), 0);
}

TEST_F(SourceLimits, MailThatTheAnswerBudgetHoldsBackStaysInTheBoxForTheNextFetch)
{
    say("Chefe", "eml:Ana|" + QString(500, u'a'));
    say("Chefe", "eml:Ana|" + QString(500, u'b'));
    element("vela", {"vela.jpg", "vela", "", "0", "", "", "", "", "5", "vela"});
    // Far more than three times what Ana sends: her budget is spent to the last few bytes.
    for (int i = 0; i < 10; ++i)
        say("Ana", "obj:" + QString("vela:").repeated(300));
    udp.clear();
    say("Ana", "tml:");
    EXPECT_TRUE(to("Ana").isEmpty());
    EXPECT_EQ(fileLines(programDir + "Ana.eml").size(), 2);

    wait(AnswerBudget::RefillMs);
    say("Ana", "tml:");
    const QStringList mail = to("Ana");
    ASSERT_EQ(mail.size(), 2);
    EXPECT_TRUE(mail[0].endsWith(QString(500, u'a')));
    EXPECT_TRUE(mail[1].endsWith(QString(500, u'b')));
    EXPECT_FALSE(QFile::exists(programDir + "Ana.eml"));
}

TEST_F(SourceLimits, ItsOwnCopyOfTheOnlineListSpendsTheSendersBudgetAndTheOthersCopiesGoOut)
{
    // Sixty players online: each lst is about 2 KB, for a 16-byte fc-.
    for (int i = 0; i < 60; ++i) {
        PlayerRecord r = RegistryRow{.nick = QStringLiteral("jogador_de_nome_longo_%1").arg(i)}.record();
        r.OnlineMark = QStringLiteral(">");
        r.Ip = QStringLiteral("127.0.1.%1").arg(i);
        registry().appendRow(r);
    }
    const QString request = "u/#Ana|pw|fc-:";
    constexpr int Requests = 100;
    for (int i = 0; i < Requests; ++i)
        from(Flooder, request);
    qsizetype answered = 0;
    for (const QString& message : sentTo(Flooder))
        answered += 3 + message.size();
    EXPECT_LE(answered,
              AnswerBudget::BytesPerByteReceived * Requests * request.size() + AnswerBudget::BurstBytes);
    EXPECT_EQ(sentTo("127.0.1.0").size(), Requests);
    EXPECT_EQ(sentTo("127.0.1.59").size(), Requests);
}
