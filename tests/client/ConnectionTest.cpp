// The connect button, the presence reports, and the server's "ddj" and "off".
#include "ClientCoreFixture.h"

namespace {

// Signal handlers and the endpoint's beforeSend all append to seen, so the order of window updates
// against sends can be checked.
class ConnectionTest : public ClientCoreFixture {
public:
    QStringList seen;  // the window's part: what the connection asked of it, in order

    ConnectionTest()
    {
        connectable();
        Connection& c = core->connection();
        QObject::connect(&c, &Connection::lampChanged, [this](Connection::Lamp lamp) {
            seen << QStringLiteral("lamp %1").arg(static_cast<int>(lamp));
        });
        QObject::connect(&c, &Connection::onlineListCleared, [this] { seen << "Lista empty"; });
        QObject::connect(&c, &Connection::whoIsHereCleared, [this] { seen << "Imgf empty"; });
        QObject::connect(&c, &Connection::identityEditable,
                         [this](bool on) { seen << (on ? "edits on" : "edits off"); });
        QObject::connect(&c, &Connection::gameEntered, [this] { seen << "page 1"; });
        QObject::connect(&c, &Connection::chatInputFocused, [this] { seen << "focus Memo1"; });
        udp.beforeSend = [this](const QString&) { seen << "send"; };
        // The game name that the status line shows once connected.
        settings().Jogo = "farol";
    }

    Connection& connection() { return core->connection(); }
    OwnPlayerState& player() { return core->player(); }

    void ddj(const QString& payload) { receive("u/#ddj:" + payload); }
    void sendPng() { core->transport().SendToServer("png:"); }  // makes 127.0.0.1 the server address
};

// Level '9', place "hall", objects "espada:", permission mask, and six attributes 1 to 6, as the
// test below reads them.
const QString FirstDdj = "9!hall|espada:|foto:**********:1:2:3:4:5:6|...";

}  // namespace

// For each case the status shows the first missing setting and sound 5 is restarted once. Nothing
// is sent and the lamp stays L0.
TEST_F(ConnectionTest, TheConnectChecksShowTheFirstMissingSetting)
{
    struct Case {
        QString server, nick, senha, text;
    };
    const Case cases[] = {
        {"", "", "pw", "Indique um servidor (url ou IP)"},
        {"127.0.0.1", "", "", "Informe o seu nick (apelido)"},
        {"127.0.0.1", "ana", "", "Informe sua senha de acesso"},
    };
    for (const Case& c : cases) {
        settings().Server = c.server;
        settings().Nick = c.nick;
        settings().Senha = c.senha;
        sounds.calls.clear();
        connection().connectOrDisconnect();
        EXPECT_EQ(core->status().text(), c.text);
        EXPECT_EQ(sounds.calls, QStringList{"restart 5"});
    }
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_EQ(connection().lamp(), Connection::Lamp::L0);
}

// The lamp turns 1 before "slc:" goes out. While there is no answer, a second press sends the
// request again.
TEST_F(ConnectionTest, ConnectRequestsEntryWithARedLamp)
{
    connection().connectOrDisconnect();
    EXPECT_EQ(sentMessages(), QStringList{"slc:"});
    EXPECT_EQ(seen, (QStringList{"lamp 1", "send"}));
    EXPECT_EQ(core->status().text(), "Sua solicitação foi enviada...");
    EXPECT_TRUE(sounds.calls.isEmpty());
    connection().connectOrDisconnect();  // no answer yet: asked again
    EXPECT_EQ(sentMessages(), (QStringList{"slc:", "slc:"}));
}

// The first request goes out normally. The second, with a 2100-character nick, is refused, and the
// status says so.
TEST_F(ConnectionTest, ARefusedRequestSkipsItsText)
{
    connection().connectOrDisconnect();
    const QString tooLong(2100, u'x');
    settings().Nick = tooLong;
    connection().connectOrDisconnect();
    EXPECT_EQ(core->status().text(), "Mensagem longa demais: não foi enviada!");
}

// The first ddj sets the player's fields, lights lamp 2, enters the game and sends "fc+". A later
// ddj only repeats the lamp, edits and focus steps and sends nothing.
TEST_F(ConnectionTest, TheFirstDdjEntersTheGameAndLaterOnesOnlyRefresh)
{
    sendPng();
    seen.clear();
    // Clears the sent list, so the only message checked is the one the ddj sends.
    udp.clear();
    ddj(FirstDdj);
    EXPECT_EQ(player().level, u'9');
    EXPECT_EQ(player().place, "hall");
    EXPECT_EQ(player().objects, "espada:");
    EXPECT_EQ(player().permissions, "**********");
    EXPECT_EQ(player().attributes, (std::array<qint32, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(player().connected);
    // Connected (edits off) before "fc+" goes out.
    EXPECT_EQ(seen, (QStringList{"lamp 2", "page 1", "edits off", "send", "focus Memo1"}));
    EXPECT_EQ(sentMessages(), QStringList{"fc+"});
    EXPECT_EQ(core->status().text(), "Conectado ao jogo farol");

    seen.clear();
    core->status().showText("");
    ddj(FirstDdj);
    EXPECT_EQ(seen, (QStringList{"lamp 2", "edits off", "focus Memo1"}));
    EXPECT_EQ(sentMessages(), QStringList{"fc+"});
    EXPECT_EQ(core->status().text(), "");
}

// A fresh core each case. The handlers connected in the constructor stay on the first core, so
// this test checks state and errors, not seen.
TEST_F(ConnectionTest, DdjFieldsAsTheClientCutsThem)
{
    struct Case {
        const char* name;
        QString payload;
        QString place, objects, permissions;
        std::array<qint32, 6> attributes;
        QString error;  // empty: none
    };
    // A failing attribute stops the handling there: later attributes stay 0 and connected stays
    // false, though the lamp is already 2 and the error box gets the text.
    const Case cases[] = {
        {"the last attribute up to the appended ':'",
         "0!porto||:*---------:1:2:3:4:5:-6|...",
         "porto",
         "",
         "*---------",
         {1, 2, 3, 4, 5, -6},
         ""},
        {"a short mask reads '-' past its end",
         "0!a|b|f:**:0:0:0:0:0:7|",
         "a",
         "b",
         "**--------",
         {0, 0, 0, 0, 0, 7},
         ""},
        {"a word stops the handling there",
         "0!a|b|f:*:1:abc:3:4:5:6|",
         "a",
         "b",
         "*---------",
         {1, 0, 0, 0, 0, 0},
         "'abc' não é um número inteiro válido"},
        {"beyond 32 bits",
         "0!a|b|f:*:99999999999:0:0:0:0:0|",
         "a",
         "b",
         "*---------",
         {0, 0, 0, 0, 0, 0},
         "'99999999999' não é um número inteiro válido"},
        {"a missing attribute",
         "0!a|b|f:*:1:2|",
         "a",
         "b",
         "*---------",
         {1, 2, 0, 0, 0, 0},
         "'' não é um número inteiro válido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        connectable();
        sendPng();
        ddj(c.payload);
        EXPECT_EQ(player().place, c.place);
        EXPECT_EQ(player().objects, c.objects);
        EXPECT_EQ(player().permissions, c.permissions);
        EXPECT_EQ(player().attributes, c.attributes);
        EXPECT_EQ(connection().lamp(), Connection::Lamp::L2);
        EXPECT_EQ(player().connected, c.error.isEmpty());
        EXPECT_EQ(errors, c.error.isEmpty() ? QStringList() : QStringList{c.error});
        errors.clear();
    }
}

// A ddj of one character changes nothing: lamp L0 and level '0' remain.
TEST_F(ConnectionTest, ADdjOfOneCharacterIsIgnored)
{
    sendPng();
    ddj("9");
    EXPECT_EQ(connection().lamp(), Connection::Lamp::L0);
    EXPECT_EQ(player().level, u'0');
    EXPECT_FALSE(player().connected);
}

// The lamp goes out and both lists are cleared before "off:" is sent, and edits come back on after
// it. Level, permissions and attributes are reset.
TEST_F(ConnectionTest, DisconnectClearsTheFlagBeforeOffAndResetsThePlayer)
{
    sendPng();
    ddj(FirstDdj);
    seen.clear();
    udp.clear();
    connection().connectOrDisconnect();
    EXPECT_EQ(seen, (QStringList{"lamp 0", "Lista empty", "Imgf empty", "send", "edits on"}));
    EXPECT_EQ(sentMessages(), QStringList{"off:"});
    EXPECT_FALSE(player().connected);
    EXPECT_EQ(player().level, u'0');
    EXPECT_EQ(player().place, "hall");
    EXPECT_EQ(player().permissions, "----------");
    EXPECT_EQ(player().attributes, (std::array<qint32, 6>{}));

    // A focus change afterwards sends nothing.
    connection().GanhaFoco();
    connection().PerdeFoco();
    EXPECT_EQ(sentMessages(), QStringList{"off:"});
}

// The off's EventError leaves connectOrDisconnect, yet the player is already marked disconnected
// and edits are on again.
TEST_F(ConnectionTest, ADisconnectWhoseOffFailsStillLeavesTheClientDisconnected)
{
    sendPng();
    ddj(FirstDdj);
    // The endpoint refuses the send, as it does a host that does not resolve.
    udp.beforeSend = [](const QString&) { throw EventError(QStringLiteral("Servidor não encontrado")); };
    EXPECT_THROW(connection().connectOrDisconnect(), EventError);
    EXPECT_FALSE(player().connected);
    EXPECT_EQ(player().place, "hall");
    EXPECT_EQ(seen.last(), "edits on");
}

// An "off" from the server only turns the lamp out and clears the online list. The player's level
// stays 9.
TEST_F(ConnectionTest, OffFromTheServerEndsTheConnectionAndKeepsTheRest)
{
    sendPng();
    ddj(FirstDdj);
    seen.clear();
    receive("u/#off:");
    EXPECT_EQ(seen, (QStringList{"lamp 0", "Lista empty"}));
    EXPECT_FALSE(player().connected);
    EXPECT_EQ(player().level, u'9');
    // The next press connects again.
    udp.clear();
    connection().connectOrDisconnect();
    EXPECT_EQ(sentMessages(), QStringList{"slc:"});
}

// Losing focus sends "fc-:", gaining it sends "fc+:", and reportAway sends "fc-" with no colon.
TEST_F(ConnectionTest, FocusReportsWhileConnectedAndTheirErrorsOnTheStatusLine)
{
    sendPng();
    ddj(FirstDdj);
    udp.clear();
    connection().PerdeFoco();
    connection().GanhaFoco();
    connection().reportAway();
    EXPECT_EQ(sentMessages(), (QStringList{"fc-:", "fc+:", "fc-"}));

    // With Server set to a name, the focus report's error goes to the status line rather than the
    // error box, and nothing is thrown.
    settings().Server = "farol.talewyn.test";
    EXPECT_NO_THROW(connection().GanhaFoco());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(core->status().text().isEmpty());
}

// A ddj that arrives during the first one's "fc+" send is handled as a later one: no second page
// or send. Each ddj then ends with its own chat focus, so exactly one "fc+" is sent.
TEST_F(ConnectionTest, ADdjHandledInsideTheFirstOnesFcPlusIsALaterOne)
{
    sendPng();
    seen.clear();
    udp.clear();
    bool inner = false;
    udp.beforeSend = [&](const QString&) {
        seen << "send";
        if (!inner) {
            inner = true;
            ddj(FirstDdj);
        }
    };
    ddj(FirstDdj);
    EXPECT_EQ(sentMessages(), QStringList{"fc+"});
    EXPECT_EQ(seen, (QStringList{"lamp 2", "page 1", "edits off", "send", "lamp 2", "edits off",
                                 "focus Memo1", "focus Memo1"}));
    EXPECT_EQ(core->status().text(), "Conectado ao jogo farol");
}
