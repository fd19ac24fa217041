/*
 * Drives the chat commands through the whole game server with four registered players, three of
 * them online and split between two places. Each row sends a msg, ins, wav or pvt line and records
 * what every player received. The table pins who hears a place-wide message, how wav picks its
 * place from the text after the bar, and when pvt answers the sender with a sys error instead.
 */
#include "GameTestSupport.h"

namespace {

class Chat : public GameTest {
protected:
    void SetUp() override
    {
        player("Ana", "0", "hall");
        player("Bia", "0", "hall");
        player("Caio", "0", "porto");
        // Registered but never brought online, so a private message to this nick is answered as if
        // the player did not exist.
        player("Dora", "0", "hall");  // stays offline
        begin();
        online({"Ana", "Bia", "Caio"});
    }

    // Who got what: every online player's messages.
    std::vector<QStringList> all() const { return {to("Ana"), to("Bia"), to("Caio"), to("Dora")}; }
};

}  // namespace

TEST_F(Chat, PlaceWideRelaysAndPrivateMessages)
{
    using L = QStringList;
    struct Case {
        const char* nick;
        const char* message;
        std::vector<QStringList> received;  // Ana, Bia, Caio, Dora
    };
    // Each row holds the sender, the raw line and the four inboxes. msg and ins reach only the
    // sender's place. wav goes to the place named after the bar, or to nobody when no place is
    // given or the place is empty. pvt matches the nick exactly, so a lowercase nick fails.
    const Case cases[] = {
        {"Ana", "msg:Ana: oi | a:b", {L{"msg:Ana: oi | a:b"}, L{"msg:Ana: oi | a:b"}, L{}, L{}}},
        {"Caio", "msg:Caio: sozinho", {L{}, L{}, L{"msg:Caio: sozinho"}, L{}}},
        {"Bia", "ins:msg todos", {L{"ins:msg todos"}, L{"ins:msg todos"}, L{}, L{}}},
        {"Ana", "wav:sino|porto", {L{}, L{}, L{"wav:sino"}, L{}}},
        {"Ana", "wav:sino|hall", {L{"wav:sino"}, L{"wav:sino"}, L{}, L{}}},
        {"Ana", "wav:sino|deserto", {L{}, L{}, L{}, L{}}},
        {"Ana", "wav:sino", {L{}, L{}, L{}, L{}}},
        {"Ana", "pvt:Caio|oi|tudo bem?", {L{}, L{}, L{"pvt:Mensagem pvt de Ana: oi|tudo bem?"}, L{}}},
        {"Ana", "pvt:caio|oi", {L{"sys:Este jogador não existe!"}, L{}, L{}, L{}}},
        {"Ana", "pvt:Dora|oi", {L{"sys:Este jogador não existe!"}, L{}, L{}, L{}}},
        {"Ana", "pvt:Caio", {L{}, L{}, L{}, L{}}},
    };
    for (const Case& c : cases) {
        // Clears the captured datagrams so each row sees only its own deliveries.
        udp.clear();
        say(QString::fromLatin1(c.nick), QString::fromUtf8(c.message));
        EXPECT_EQ(all(), c.received) << c.nick << " " << c.message;
    }
}

TEST_F(Chat, SoundPlaceNameIsCutAtFiftyCharacters)
{
    const QString longPlace(50, u'p');
    // Puts the receiver in a place 50 characters long; the sent place carries five more, and the
    // delivery shows that only the first 50 are compared.
    registry().setField(registry().FindNick("Caio"), Column::Sl, longPlace);
    say("Ana", "wav:sino|" + longPlace + "resto");
    EXPECT_EQ(to("Caio"), QStringList{"wav:sino"});
}

TEST_F(Chat, PrivateMessageNamesTheSenderAsRegistered)
{
    // The raw login datagram spells the nick in upper case, yet the private message names the
    // sender as the registry spells it.
    receive(address("Ana"), "u/#ANA|pw|pvt:Caio|oi");  // logs in as Ana
    EXPECT_EQ(to("Caio"), QStringList{"pvt:Mensagem pvt de Ana: oi"});
}
