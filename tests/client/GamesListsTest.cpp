// The games lists: my games and their picks, the available games and a game's information, over
// the core with a recording endpoint.
#include "ClientCoreFixture.h"

#include "GamesLists.h"

namespace {

// Each test starts with a connectable core. count hands out a shared counter that the connected
// lambda also holds, so the counter stays valid for as long as the connection can fire.
class Games : public ClientCoreFixture {
public:
    Games() { connectable(); }

    // How often a signal came.
    template <typename Sender, typename Signal>
    std::shared_ptr<int> count(const Sender* sender, Signal signal)
    {
        auto counted = std::make_shared<int>(0);
        QObject::connect(sender, signal, [counted] { ++*counted; });
        return counted;
    }

    GamesLists& games() { return core->games(); }

    // Something sent, so that the server at 127.0.0.1 is heard.
    void hearServer()
    {
        core->transport().SendToServer("png:");
        // udp is cleared so later checks see only what the test itself sends.
        udp.clear();
    }
};

}  // namespace

// addCurrentGame writes Jogo padded with blanks, or cut, to 16 characters, then Nick, a comma and
// Senha. For example, "nome-longo-demais-aqui" keeps only "nome-longo-demai" before "c,y".
TEST_F(Games, AddingAppendsTheGamePaddedToSixteenThenNickCommaPasswordUnchecked)
{
    struct Case {
        QString jogo, nick, senha, line;
    };
    const Case cases[] = {
        {"farol", "ana", "pw", "farol           ana,pw"},
        {"exatamente16cars", "bia", "x", "exatamente16carsbia,x"},
        {"nome-longo-demais-aqui", "c", "y", "nome-longo-demaic,y"},
        {"", "", "", QString(16, u' ') + ","},
    };
    for (const Case& c : cases) {
        settings().Jogo = c.jogo;
        settings().Nick = c.nick;
        settings().Senha = c.senha;
        games().addCurrentGame();
    }
    games().addCurrentGame();  // the same line again
    QStringList expected;
    for (const Case& c : cases)
        expected << c.line;
    // The repeated line is appended again, not merged with the first.
    expected << expected.last();
    EXPECT_EQ(core->lists().Jogos.lines(), expected);
}

// A pick sets Jogo to the text before the first blank. Nick runs from the next non-blank to the
// first comma, and Senha is what follows that comma, cut to 20 characters. A line with no blank
// gives all of itself to Jogo and leaves Nick and Senha empty.
TEST_F(Games, APickFillsTheGameNickAndPasswordByTheBoundedScans)
{
    struct Case {
        QString line, jogo, nick, senha;
    };
    const QString longPassword = QString(25, u's');
    const Case cases[] = {
        {"zorv            ana,segredo", "zorv", "ana", "segredo"},  // 4 characters: 12 blanks
        {"exatamente16carsbia,x", "exatamente16carsbia,x", "", ""},  // no blank at all
        {"exatamente16carsbia sousa,x", "exatamente16carsbia", "sousa", "x"},
        {"o farol         ana,pw", "o", "farol         ana", "pw"},  // cut at the blank inside
        {"farol           ana," + longPassword, "farol", "ana", longPassword.left(20)},
        {"farol           ana", "farol", "ana", ""},  // no ","
        {"farol           ana,pw,mais", "farol", "ana", "pw,mais"},
        {"farol           ,pw", "farol", "", "pw"},
    };
    for (const Case& c : cases)
        core->lists().Jogos.append(c.line);
    const auto picked = count(&games(), &GamesLists::settingsPicked);
    // Each pick also emits settingsChanged once.
    const auto shown = count(core.get(), &ClientCore::settingsChanged);
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.line.toStdString());
        games().pickMyGame(row);
        EXPECT_EQ(settings().Jogo, c.jogo);
        EXPECT_EQ(settings().Nick, c.nick);
        EXPECT_EQ(settings().Senha, c.senha);
    }
    EXPECT_EQ(*picked, static_cast<int>(std::size(cases)));
    EXPECT_EQ(*shown, *picked);

    // No selection, or a row that is not there: nothing.
    settings().Jogo = "antes";
    // -1 (no selection) and 99 (past the end) change nothing and emit nothing.
    games().pickMyGame(-1);
    games().pickMyGame(99);
    EXPECT_EQ(settings().Jogo, "antes");
    EXPECT_EQ(*picked, static_cast<int>(std::size(cases)));
}

// Once a ddj makes the player connected, a pick keeps the settings as they were, sets the status
// text and gives a single call on the sound fake.
TEST_F(Games, WhileConnectedAPickChangesNothingAndSaysWhy)
{
    core->lists().Jogos.append("outro           bia,pw");
    hearServer();
    receive("u/#ddj:0!hall||foto:----------:0:0:0:0:0:0|...");
    ASSERT_TRUE(core->player().connected);
    // Cleared so only the pick's sounds are compared.
    sounds.calls.clear();

    games().pickMyGame(0);

    EXPECT_EQ(settings().Nick, "ana");
    EXPECT_EQ(settings().Senha, "pw");
    EXPECT_EQ(settings().Jogo, ClientSettings::DefaultJogo);
    EXPECT_EQ(core->status().text(), "Desconecte-se para trocar de jogo");
    EXPECT_EQ(sounds.calls, QStringList{"restart 5"});
}

// In an ldj payload each bar ends one entry and text after the last bar is dropped. So
// "farol|zorv" gives only farol, and a payload with no bar gives no entries. Every message emits
// availableChanged, even one with no entries.
TEST_F(Games, TheListOfGamesTakesAnEntryAtEachBarAndDropsTheTail)
{
    hearServer();
    struct Case {
        QString payload;
        QStringList entries;
    };
    const Case cases[] = {
        {"farol|zorv|", {"farol", "zorv"}},
        {"farol||zorv|", {"farol", "", "zorv"}},
        {"farol|zorv", {"farol"}},
        {"|", {""}},
        {"", {}},
        {"sem barra", {}},
        {"farol|----------|ilha de <b>sal</b>|", {"farol", "----------", "ilha de <b>sal</b>"}},
    };
    const auto changed = count(&games(), &GamesLists::availableChanged);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.toStdString());
        receive("u/#ldj:" + c.payload);
        EXPECT_EQ(games().available(), c.entries);
    }
    EXPECT_EQ(*changed, static_cast<int>(std::size(cases)));
}

TEST_F(Games, AskingSendsJdoAndAboutAGameSendsIfjUnlessItIsTheSeparator)
{
    hearServer();
    games().askAvailableGames();
    EXPECT_EQ(sentMessages(), QStringList{"jdo:"});
    EXPECT_TRUE(games().available().isEmpty());  // refilled only by the answer

    receive("u/#ldj:farol|----------||");
    receive("u/#ifj:uma ilha");
    udp.clear();

    games().askGameInformation(1);  // the separator only empties the view
    EXPECT_TRUE(sentMessages().isEmpty());
    EXPECT_TRUE(games().information().isEmpty());

    games().askGameInformation(0);
    EXPECT_EQ(sentMessages(), QStringList{"ifj:farol"});
    // information holds the request notice until the answer comes.
    EXPECT_EQ(games().information(), QStringList{"Dados sobre o jogo foram solicitados!"});

    games().askGameInformation(2);  // an empty entry asks with an empty name
    EXPECT_EQ(sentMessages(), (QStringList{"ifj:farol", "ifj:"}));

    receive("u/#ifj:uma ilha");
    games().askGameInformation(-1);  // no selection: emptied, nothing sent
    EXPECT_TRUE(games().information().isEmpty());
    EXPECT_EQ(sentMessages().size(), 2);
}

// With no Server set nothing goes out, and information stays empty rather than showing the notice.
TEST_F(Games, ARefusedRequestIsNotSaidToBeOnItsWay)
{
    hearServer();
    receive("u/#ldj:farol|");
    settings().Server.clear();  // nowhere to send to
    games().askGameInformation(0);
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_TRUE(games().information().isEmpty());
}

// CRLF splits the payload into lines; markup is kept as plain text.
TEST_F(Games, TheInformationIsThePayloadItsLineBreaksMakingLines)
{
    hearServer();
    receive("u/#ifj:O Farol\r\nUma ilha, um sino.\r\n<i>sem</i> formatação");
    EXPECT_EQ(games().information(),
              (QStringList{"O Farol", "Uma ilha, um sino.", "<i>sem</i> formatação"}));
}
