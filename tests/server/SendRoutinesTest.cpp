/*
 * Runs the server's send routines against a recording UDP socket and checks what was sent, to whom
 * and in what order. SetUp writes five players, starts the server and marks four of them online,
 * so the senders skip dan, who is offline, and eva, who has no address. The tests cover the "u/#"
 * prefix added to every datagram, the day log with its masked password, the datagram size limit,
 * the sends to a place and to all online players, the lst and who lists with their "|..." ending,
 * and the rgt message of fifty registers.
 */
#include "ServerFixture.h"

#include "Frames.h"
#include "LineFile.h"
#include "Ports.h"
#include "RegistryRow.h"

#include <gtest/gtest.h>

namespace {

class Sends : public testing::Test, public ServerFixture {
protected:
    void SetUp() override
    {
        // Fills in the password and the life date that every row needs, so each row below lists
        // only what sets it apart.
        const auto row = [](RegistryRow r) {
            r.password = "p";
            r.vida = "01/01/2030";
            return r;
        };
        game()
            .players({row({.nick = "ana", .ip = "127.0.0.2", .atrib = "foto:----------:0:0:0:0:0:0"}),
                      row({.nick = "bob",
                           .ip = "127.0.0.3",
                           .level = "9",
                           .condition = "-",
                           .atrib = QString(Atrib::MainMasterAtrib)}),
                      row({.nick = "cid",
                           .ip = "127.0.0.4",
                           .level = "1",
                           .place = "Hall",
                           .atrib = "semdoispontos"}),
                      row({.nick = "dan", .ip = "127.0.0.5", .level = "2"}),
                      row({.nick = "eva", .level = "3"})})
            .write();
        start();
        // The row numbers start at 1 because row 0 is the registry's header.
        for (const int row : {1, 2, 3, 5})  // dan stays offline; eva is online without an address
            registry().setField(row, Column::OnlineMark, QStringLiteral(">"));
    }

    QStringList hosts() const
    {
        QStringList list;
        for (const SentDatagram& d : udp.sent)
            list.append(d.host);
        return list;
    }
};

}  // namespace

TEST_F(Sends, SendToPlayerFramesLogsAndSendsToTheClientPort)
{
    server->dayLog().setLogSent(true);
    // An empty address returns false and sends nothing; the single datagram counted next is the
    // one from the following call.
    EXPECT_FALSE(server->SendToPlayer(QString(), QStringLiteral("sys:x")));
    EXPECT_TRUE(server->SendToPlayer(QStringLiteral("127.0.0.9"), QStringLiteral("sys:Olá")));
    ASSERT_EQ(udp.sent.size(), 1u);
    EXPECT_EQ(udp.sent[0].port, Ports::ClientPort);
    EXPECT_EQ(udp.sent[0].text, QStringLiteral("u/#sys:Olá"));
    EXPECT_EQ(fileLines(server->dayLogPath(server->dayStamp())),
              QStringList{">>> 127.0.0.9: 12:00:00 sys:Olá"});

    // The password that an inf reply carries goes out, but not into the log.
    EXPECT_TRUE(server->SendToPlayer(QStringLiteral("127.0.0.9"), QStringLiteral("inf:0!hall|a:|:--:0|segredo|x")));
    EXPECT_EQ(udp.sent.back().text, QStringLiteral("u/#inf:0!hall|a:|:--:0|segredo|x"));
    // Everything after the inf reply's fourth field, from the password to the end, is replaced in
    // the log by six asterisks.
    EXPECT_EQ(fileLines(server->dayLogPath(server->dayStamp())).value(1),
              QStringLiteral(">>> 127.0.0.9: 12:00:00 inf:0!hall|a:|:--:0|******"));
}

TEST_F(Sends, NoDatagramOverTheLimitIsSent)
{
    // The 4 characters of "txa:" plus DatagramLimit - 7 characters, plus the 3-character "u/#"
    // prefix, make a frame of exactly DatagramLimit.
    const QString fits = QStringLiteral("txa:") + QString(Frames::DatagramLimit - 7, u'x');
    EXPECT_TRUE(server->SendToPlayer(QStringLiteral("127.0.0.9"), fits));
    EXPECT_EQ(udp.sent.back().text.size(), Frames::DatagramLimit);
    EXPECT_TRUE(sink.errors.isEmpty());

    // One character more is refused before sending. It is reported as a status, not as an error.
    EXPECT_FALSE(server->SendToPlayer(QStringLiteral("127.0.0.9"), fits + u'x'));
    EXPECT_EQ(udp.sent.size(), 1u);
    EXPECT_TRUE(sink.errors.isEmpty());
    EXPECT_EQ(sink.statuses.size(), 1);
}

TEST_F(Sends, PlaceAndAllOnlineReachOnlineRowsWithAnAddressInRowOrder)
{
    server->dayLog().setLogSent(true);
    server->SendToPlace(QStringLiteral("hall"), QStringLiteral("msg:oi"));
    EXPECT_EQ(hosts(), QStringList({"127.0.0.2", "127.0.0.3"}));  // "Hall" differs; eva has no address

    udp.clear();
    server->SendToAllOnline(QStringLiteral("msg:todos"));
    EXPECT_EQ(hosts(), QStringList({"127.0.0.2", "127.0.0.3", "127.0.0.4"}));
    // Five lines are logged: two from the send to the place and three from the send to all online
    // players.
    EXPECT_EQ(fileLines(server->dayLogPath(server->dayStamp())).size(), 5);
}

TEST_F(Sends, ListsNameOnlinePlayersInRowOrder)
{
    // Three online rows have an address, and each gets the list. The list also names eva, who has
    // no address. Each entry is the level, the condition and the nick, in row order.
    server->BroadcastPlayerList();
    ASSERT_EQ(udp.sent.size(), 3u);
    EXPECT_EQ(udp.sent[0].text, QStringLiteral("u/#lst:0!ana|9-bob|1!cid|3!eva|..."));

    udp.clear();
    // Only ana and bob are reached. Each who entry is the Atrib up to its first colon, a comma and
    // the nick, so cid's Atrib, which has no colon, gives an empty part.
    server->SendWhoList(2);
    EXPECT_EQ(hosts(), QStringList({"127.0.0.2", "127.0.0.3"}));
    EXPECT_EQ(udp.sent[0].text, QStringLiteral("u/#who:foto,ana|,bob|,eva|..."));
    EXPECT_EQ(server->whoListMessage(QStringLiteral("Hall")), QStringLiteral("who:,cid|..."));
    EXPECT_EQ(server->whoListMessage(QStringLiteral("nada")), QStringLiteral("who:..."));
}

TEST_F(Sends, LongListsKeepWholeEntriesAndTheirTerminator)
{
    // Three hundred online rows with long, zero-padded nicks, enough to overflow either list.
    for (int i = 0; i < 300; ++i) {
        PlayerRecord r;
        r.OnlineMark = QStringLiteral(">");
        r.Nick = QStringLiteral("jogador_de_nome_longo_%1").arg(i, 3, 10, QChar(u'0'));
        r.Ip = QStringLiteral("127.0.1.%1").arg(i % 250);
        r.Nv = QStringLiteral("0");
        r.Cd = QStringLiteral("!");
        r.Sl = QStringLiteral("hall");
        r.Atrib = QStringLiteral("retrato:----------:0:0:0:0:0:0");
        registry().appendRow(r);
    }
    // Online before the long names: four rows in the lst, three in the who of "hall".
    const std::pair<QString, int> lists[] = {{server->playerListMessage(), 4},
                                             {server->whoListMessage(QStringLiteral("hall")), 3}};
    for (const auto& [message, before] : lists) {
        EXPECT_TRUE(Frames::fits(Frames::buildServerFrame(message))) << message.size();
        EXPECT_GT(message.size() + 3, Frames::DatagramLimit - 40);  // filled, not cut short
        ASSERT_TRUE(message.endsWith(QStringLiteral("|...")));
        // Drops the 4-character tag and the closing "...", and skips the empty piece after the
        // last '|'. With 4 rows before and 10 entries, the last one must end in "_005", so no name
        // was skipped or cut.
        const QStringList entries = message.mid(4).chopped(3).split(u'|', Qt::SkipEmptyParts);
        EXPECT_TRUE(entries.last().endsWith(QStringLiteral("_%1").arg(entries.size() - before - 1, 3, 10, QChar(u'0'))))
            << entries.last().toStdString();
    }
    udp.clear();
    server->BroadcastPlayerList();
    // Three hundred and three datagrams: the 300 new rows plus ana, bob and cid, one datagram
    // each.
    EXPECT_EQ(udp.sent.size(), 303u);
    EXPECT_TRUE(sink.errors.isEmpty());
}

TEST_F(Sends, AnEntryTooLongForAnyListHidesNobodyAfterIt)
{
    // ana's nick alone would overflow the frame.
    registry().setField(1, Column::Nick, QString(Frames::DatagramLimit, u'n'));
    // ana's entry is left out of both lists, and the rows after her still appear.
    EXPECT_EQ(server->playerListMessage(), QStringLiteral("lst:9-bob|1!cid|3!eva|..."));
    EXPECT_EQ(server->whoListMessage(QStringLiteral("hall")), QStringLiteral("who:,bob|,eva|..."));
}

TEST_F(Sends, RegistersTravelAsFiftySignedValues)
{
    GameRegisters& registers = server->registers();
    // Registers run from 1 to 50. Writes to 0 and 51 are ignored, and reading 0 gives 0. A value
    // keeps only its low 16 bits, read as signed, so 32768 comes back as -32768.
    registers.set(1, -5);
    registers.set(5, 32768);
    registers.set(50, 70000);  // keeps the low 16 bits: 4464
    registers.set(0, 9);
    registers.set(51, 9);
    EXPECT_EQ(registers.value(5), -32768);
    EXPECT_EQ(registers.value(0), 0);

    server->SendRegisters(QStringLiteral("127.0.0.2"));
    ASSERT_EQ(udp.sent.size(), 1u);
    // Drops the 7 characters of "u/#rgt:".
    const QString payload = udp.sent[0].text.mid(7);
    EXPECT_TRUE(udp.sent[0].text.startsWith(QStringLiteral("u/#rgt:")));
    EXPECT_EQ(payload.count(u','), 50);
    EXPECT_TRUE(payload.endsWith(u','));
    // Every value is followed by a comma, so the split gives 51 pieces, the last one empty.
    // values[i] holds register i + 1, and register 2, never set, reads 0.
    const QStringList values = payload.split(u',');
    EXPECT_EQ(values[0], QStringLiteral("-5"));
    EXPECT_EQ(values[4], QStringLiteral("-32768"));
    EXPECT_EQ(values[49], QStringLiteral("4464"));
    EXPECT_EQ(values[1], QStringLiteral("0"));
}
