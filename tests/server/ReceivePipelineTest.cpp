/*
 * Checks the server's receive pipeline through ServerFixture. A datagram
 * "u/#nick|password|code:args" is framed and logged with its password masked. The player is then
 * found or registered, suspension and life time are checked, and the code is dispatched. SetUp
 * registers Ana and the suspended Preso and records every Msg request reaching dispatch in
 * handled. Other tests cover the midnight roll-over with its registry backup, the logging
 * switches, and activation and shutdown.
 */
#include "ServerFixture.h"

#include "DateText.h"
#include "EventError.h"
#include "LineFile.h"
#include "MessageCode.h"
#include "RegistryRow.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// These are the two senders' source addresses; neither equals a stored Ip at the start.
const QString Ana = QStringLiteral("127.0.0.2");
const QString Bob = QStringLiteral("127.0.0.3");

class Pipeline : public testing::Test, public ServerFixture {
protected:
    std::vector<CommandRequest> handled;

    void SetUp() override
    {
        game()
            .players({{.nick = "Ana", .password = "segredo", .ip = "10.0.0.9", .vida = "01/01/2030"},
                      {.nick = "Preso", .password = "x", .condition = "?", .vida = "01/01/2030"}})
            .write();
        start();
        server->commands().registerCommand(MessageCode::Msg, [this](const CommandRequest& r) { handled.push_back(r); });
    }

    // Reads the saved registry file as lines joined by "\n", so tests can search for a written
    // row.
    QString cadastro() const { return LineFile::read(programDir + QStringLiteral("cadastro.txt")).lines.join(u'\n'); }
};

}  // namespace

TEST_F(Pipeline, NewNickWithAnUnhandledCodeIsRegisteredSavedAndNotAnswered)
{
    // New players start in the place PosIni.
    settings.PosIni = QStringLiteral("praça");
    receive(Bob, QStringLiteral("u/#Novo|pw|zzz:nada"));

    ASSERT_EQ(registry().playerCount(), 3);
    // Even with the unhandled code "zzz", the login registers the player; the Ip column takes the
    // source address.
    const PlayerRecord expected{">",    "Novo", "pw", Bob, "0", "praça", "!", "", ":----------:0:0:0:0:0:0",
                                "09/04/2024"};  // 10/03/2024 + 30 days
    EXPECT_EQ(registry().row(3), expected);
    checkpoint();
    EXPECT_TRUE(cadastro().contains(QStringLiteral(",Novo,pw,127.0.0.3,0,praça,!,,:----------:0:0:0:0:0:0,09/04/2024,")));
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_TRUE(sink.errors.isEmpty());
}

TEST_F(Pipeline, KnownNickInAnotherCaseLogsInAndKeepsItsRegisteredNick)
{
    // Nick and password match ignoring ASCII case. The row keeps "Ana", and its Ip becomes the
    // source address.
    receive(Ana, QStringLiteral("u/#ANA|SEGREDO|msg:oi"));
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].row, 1);
    EXPECT_EQ(handled[0].sourceAddress, Ana);
    EXPECT_EQ(handled[0].code, QStringLiteral("msg"));
    EXPECT_EQ(handled[0].arguments, QStringLiteral("oi"));
    EXPECT_EQ(registry().row(1).Nick, QStringLiteral("Ana"));
    EXPECT_EQ(registry().row(1).Ip, Ana);
    EXPECT_TRUE(registry().row(1).online());
    EXPECT_EQ(registry().playerCount(), 2);
}

TEST_F(Pipeline, LoginRefusalsAnswerTheSourceAndChangeNothing)
{
    struct Case {
        QString datagram;
        QString answer;
    };
    // A wrong password gets "already exists", and an empty nick or password asks for both. A comma
    // or line break in either is refused as invalid text.
    const Case cases[] = {
        {"u/#Ana|errada|msg:oi", "sys: Este personagem já existe!"},
        {"u/#|segredo|msg:oi", "sys: Defina um nick e uma senha!"},
        {"u/#Ana||msg:oi", "sys: Defina um nick e uma senha!"},
        {"u/#Nova||png", "sys: Defina um nick e uma senha!"},
        {"u/#a,b|pw|png", "sys:Texto com caractere inválido!"},
        {"u/#a\nb|pw|png", "sys:Texto com caractere inválido!"},
        {"u/#ab|p,w|png", "sys:Texto com caractere inválido!"},
    };
    const PlayerRecord before = registry().row(1);
    for (const Case& c : cases) {
        udp.clear();
        receive(Bob, c.datagram);
        EXPECT_EQ(sentTo(Bob), QStringList{c.answer}) << c.datagram.toStdString();
    }
    // Refusals answer only the source, leave row 1 and the player count unchanged, and dispatch
    // nothing.
    EXPECT_EQ(registry().row(1), before);
    EXPECT_EQ(registry().playerCount(), 2);
    EXPECT_TRUE(handled.empty());
}

TEST_F(Pipeline, DatagramsFailingTheFrameTestAreLoggedButNotAnswered)
{
    // None of these pass the frame test, yet each still adds one line to the day log.
    const QString datagrams[] = {"u/#Ana|segredo", "U/#Ana|segredo|msg:x", "u/#ab|", "", "u/xAna|segredo|msg:x"};
    for (const QString& d : datagrams)
        receive(Ana, d);
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_TRUE(handled.empty());
    // The day log is named after the date in dd-MM-yyyy form.
    EXPECT_EQ(fileLines(server->dayLogPath(QStringLiteral("10-03-2024"))).size(), 5);
    EXPECT_FALSE(registry().row(1).online());
}

TEST_F(Pipeline, SuspendedPlayerIsRefusedAndLeftOffline)
{
    receive(Bob, QStringLiteral("u/#preso|X|msg:oi"));
    // A suspended player gets two lines and stays offline, but the source address is still stored
    // in Ip.
    EXPECT_EQ(sentTo(Bob), QStringList({"sys:Você está suspenso!", "off:"}));
    EXPECT_FALSE(registry().row(2).online());
    EXPECT_EQ(registry().row(2).Ip, Bob);
    EXPECT_TRUE(handled.empty());
}

TEST_F(Pipeline, LifeTimeEndsAtTheMidnightBeforeVida)
{
    struct Case {
        QString vida;
        QDateTime now;
        bool refused;
    };
    const QDate today(2024, 3, 10);
    // Play is refused from the midnight that starts the day before Vida. With Vida 12/03/2024,
    // 23:59:59 on the 10th still plays, and 00:00:01 on the 11th is refused.
    const Case cases[] = {
        {"12/03/2024", QDateTime(today, QTime(23, 59, 59)), false},  // two days ahead: plays until tonight
        {"12/03/2024", QDateTime(today.addDays(1), QTime(0, 0, 1)), true},
        {"11/03/2024", QDateTime(today, QTime(12, 0)), true},          // tomorrow: refused now
        {"10/03/2024", QDateTime(today, QTime(12, 0)), true},
        {"01/01/2030", QDateTime(today, QTime(12, 0)), false},
    };
    for (const Case& c : cases) {
        clock.time = c.now;
        registry().setField(1, Column::Vida, c.vida);
        udp.clear();
        handled.clear();
        receive(Ana, QStringLiteral("u/#Ana|segredo|msg:oi"));
        const std::string name = (c.vida + u' ' + c.now.toString()).toStdString();
        EXPECT_EQ(sentTo(Ana), c.refused ? QStringList({"sys:Seu tempo de vida esgotou!", "off:"}) : QStringList())
            << name;
        EXPECT_EQ(handled.size(), c.refused ? 0u : 1u) << name;
        EXPECT_EQ(registry().row(1).online(), !c.refused) << name;
        // Ip is updated whether or not the login is refused.
        EXPECT_EQ(registry().row(1).Ip, Ana) << name;
    }
}

TEST_F(Pipeline, NewPlayerWithZeroOrOneDayOfLifeIsRegisteredAndRefusedAtOnce)
{
    // With 0 or 1 day, the new Vida is today or tomorrow, which the life-time test already
    // refuses; the row is still added and saved, but stays offline.
    for (const QString days : {"0", "1"}) {
        settings.QtDias = days;
        const QString nick = QStringLiteral("curto") + days;
        udp.clear();
        receive(Bob, QStringLiteral("u/#%1|pw|msg:oi").arg(nick));
        EXPECT_EQ(sentTo(Bob), QStringList({"sys:Seu tempo de vida esgotou!", "off:"}));
        const int row = registry().FindNick(nick);
        ASSERT_GT(row, 0);
        EXPECT_FALSE(registry().row(row).online());
        checkpoint();
        EXPECT_TRUE(cadastro().contains(nick));
    }
    EXPECT_TRUE(handled.empty());
}

TEST_F(Pipeline, FailingStepsEndTheDatagramAndTellTheOperator)
{
    // QtDias not a whole number: nothing registered, nothing answered.
    settings.QtDias = QStringLiteral("trinta");
    receive(Bob, QStringLiteral("u/#Novo|pw|msg:oi"));
    EXPECT_EQ(registry().playerCount(), 2);
    EXPECT_TRUE(udp.sent.empty());
    // The failing step reports exactly one error to the operator.
    ASSERT_EQ(sink.errors.size(), 1);

    // A Vida that is not a date ends the handling at the life-time test, the login kept.
    registry().setField(1, Column::Vida, QStringLiteral("nunca"));
    receive(Ana, QStringLiteral("u/#Ana|segredo|msg:oi"));
    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(registry().row(1).online());
    EXPECT_EQ(registry().row(1).Ip, Ana);
    EXPECT_EQ(sink.errors.size(), 2);

    // A handler's failure ends its datagram only; the next one is handled normally.
    registry().setField(1, Column::Vida, QStringLiteral("01/01/2030"));
    // A handler that throws EventError has its text reported to the operator.
    server->commands().registerCommand(MessageCode::Png, [](const CommandRequest&) { throw EventError(QStringLiteral("falhou")); });
    receive(Ana, QStringLiteral("u/#Ana|segredo|png:"));
    EXPECT_EQ(sink.errors.last(), QStringLiteral("falhou"));
    receive(Ana, QStringLiteral("u/#Ana|segredo|msg:de novo"));
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].arguments, QStringLiteral("de novo"));
}

TEST_F(Pipeline, DispatchMatchesCodesExactlyAndOnlyTableCodesRegister)
{
    // registerCommand refuses Jdo and Sys, accepting only codes listed in CommandTable.
    EXPECT_FALSE(server->commands().registerCommand(MessageCode::Jdo, [](const CommandRequest&) {}));
    EXPECT_FALSE(server->commands().registerCommand(MessageCode::Sys, [](const CommandRequest&) {}));
    // The table's order holds distinct codes of three characters each.
    const auto& order = CommandTable::order();
    EXPECT_EQ(std::set<QString>(order.begin(), order.end()).size(), order.size());
    for (const QLatin1StringView code : order)
        EXPECT_EQ(code.size(), 3);

    // Only lower-case "msg", with or without ":", dispatches; "MSG:" and "ms" do not, yet the
    // login itself succeeds every time.
    for (const QString d : {"u/#Ana|segredo|MSG:x", "u/#Ana|segredo|ms", "u/#Ana|segredo|jdo:", "u/#Ana|segredo|msg"}) {
        handled.clear();
        receive(Ana, d);
        EXPECT_EQ(handled.size(), QString(d).endsWith(QStringLiteral("|msg")) ? 1u : 0u) << d.toStdString();
        EXPECT_TRUE(registry().row(1).online());
    }
}

TEST_F(Pipeline, ReceivedLinesMaskThePassword)
{
    struct Case {
        QString datagram;
        QString logged;
    };
    // The password, and crj's second argument, are always logged as six asterisks, even when
    // empty.
    const Case cases[] = {
        {"u/#Ana|segredo|msg:a|b", "u/#Ana|******|msg:a|b"},
        {"u/#Ana|segredo", "u/#Ana|******"},
        {"u/#Ana|", "u/#Ana|******"},
        {"u/#sem separador", "u/#sem separador"},
        {"u/#Ana||png", "u/#Ana|******|png"},
        // crj also carries the new player's password.
        {"u/#Ana|segredo|crj:Novo|outro|x", "u/#Ana|******|crj:Novo|******"},
        {"u/#Ana|segredo|crj:Novo", "u/#Ana|******|crj:Novo"},
        {"u/#Ana|segredo|crj|Novo|outro", "u/#Ana|******|crj|Novo|******"},
        // The frame test skips the 2nd character, so a "|" there is no separator.
        {"u|#Ana|segredo|msg:x", "u|#Ana|******|msg:x"},
        {"x|#Ana|b", "x|******|b"},
    };
    for (const Case& c : cases)
        receive(Ana, c.datagram);
    // Each datagram is one log line: the source address, the time, then the masked text.
    const QStringList lines = fileLines(server->dayLogPath(QStringLiteral("10-03-2024")));
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lines[i], Ana + QStringLiteral(": 12:00:00 ") + cases[i].logged);
    EXPECT_FALSE(lines.join(u' ').contains(QStringLiteral("segredo")));
    EXPECT_FALSE(lines.join(u' ').contains(QStringLiteral("outro")));
}

TEST_F(Pipeline, SwitchesDecideWhichLinesAreLogged)
{
    // With received lines off and sent lines on, only the answer is logged, marked ">>> ".
    server->dayLog().setLogReceived(false);
    server->dayLog().setLogSent(true);
    receive(Ana, QStringLiteral("u/#Ana|errada|png"));
    EXPECT_EQ(fileLines(server->dayLogPath(QStringLiteral("10-03-2024"))),
              QStringList{">>> 127.0.0.2: 12:00:00 sys: Este personagem já existe!"});
}

TEST_F(Pipeline, FirstDatagramAfterMidnightStartsTheNewDay)
{
    receive(Ana, QStringLiteral("u/#Ana|segredo|msg:ontem"));
    const QString yesterday = server->dayLogPath(QStringLiteral("10-03-2024"));
    // A log of the new day's name left by an earlier run keeps its lines: the day adds to them.
    LineFile::write(server->dayLogPath(QStringLiteral("11-03-2024")), {QStringLiteral("velho")});

    // The first datagram after midnight starts the new day, even one that fails the frame test.
    clock.time = QDateTime(QDate(2024, 3, 11), QTime(0, 0, 1));
    receive(Bob, QStringLiteral("lixo"));

    EXPECT_EQ(server->dayStamp(), QStringLiteral("11-03-2024"));
    EXPECT_EQ(fileLines(yesterday).size(), 1);
    EXPECT_EQ(fileLines(server->dayLogPath(QStringLiteral("11-03-2024"))),
              QStringList({QStringLiteral("velho"), Bob + QStringLiteral(": 00:00:01 lixo")}));
    // The roll-over writes "cad <day>.txt", a copy of the header and two players with owner-only
    // permissions.
    const QStringList backup = fileLines(programDir + QStringLiteral("cad 11-03-2024.txt"));
    EXPECT_EQ(backup, fileLines(programDir + QStringLiteral("cadastro.txt")));
    EXPECT_EQ(backup.size(), 3);
    EXPECT_TRUE(QFile::permissions(programDir + QStringLiteral("cad 11-03-2024.txt")) ==
                (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));

    receive(Bob, QStringLiteral("u/#Ana|segredo|msg:hoje"));  // same day: no second roll-over
    EXPECT_EQ(fileLines(server->dayLogPath(QStringLiteral("11-03-2024"))).size(), 3);
    EXPECT_TRUE(sink.errors.isEmpty());
}

TEST_F(Pipeline, UnwritableLogAndBackupAreToldOnceAndServingGoesOn)
{
    // A folder where the backup file would go, and a day log in a missing folder.
    QDir().mkpath(programDir + QStringLiteral("cad 11-03-2024.txt"));
    QDir(logDir).removeRecursively();

    clock.time = QDateTime(QDate(2024, 3, 11), QTime(8, 0));
    for (int i = 0; i < 3; ++i)
        receive(Ana, QStringLiteral("u/#Ana|segredo|msg:oi"));
    EXPECT_EQ(handled.size(), 3u);
    // Two errors result, one for the backup and one for the day log, each reported once over three
    // datagrams.
    EXPECT_EQ(sink.errors.size(), 2) << sink.errors.join(u'\n').toStdString();
}

TEST(ServerLifecycle, ActivationReadsSettingsThenRegistryAndShutdownSavesBothEvenAfterAFailure)
{
    ServerFixture f;
    f.game().configLines({"Dono", "senha"}).write();
    QDir().mkpath(f.programDir + QStringLiteral("cadastro.txt"));  // cannot be read: saves refused
    f.server->openDayLog();
    f.server->firstActivation();
    EXPECT_EQ(f.settings.Nick, QStringLiteral("Dono"));
    // Activation reads config.ini first and reports the server's name as its status.
    EXPECT_EQ(f.sink.statuses, QStringList{"Servidor Talewyn/adventures 3.1a"});
    ASSERT_EQ(f.sink.errors.size(), 1);  // the unreadable registry

    f.server->shutdown();
    // Shutdown reports the refused registry save as a second error, yet still writes config.ini.
    EXPECT_EQ(f.sink.errors.size(), 2);  // the refused save
    EXPECT_TRUE(QFileInfo(f.programDir + QStringLiteral("cadastro.txt")).isDir());
    const QStringList config = f.fileLines(f.programDir + QStringLiteral("config.ini"));
    // config.ini is written as 13 lines, the first being the owner's nick.
    ASSERT_EQ(config.size(), 13);
    EXPECT_EQ(config[0], QStringLiteral("Dono"));
}
