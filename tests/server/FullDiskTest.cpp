// The server on a disk whose writes fail, as a full one's do. A command whose save fails tells its
// sender what was not saved and why, nobody else hears of it, nothing changes, and the same command
// succeeds once there is room; a stop that cannot save its files keeps each failure for the program.
#include "GameTestSupport.h"

#include "FileCallLog.h"

#include <cerrno>
#include <cstring>

namespace {

class FullDisk : public GameTest {
protected:
    void SetUp() override
    {
        player("Ana", "5", "hall", "espada:", AllRights);
        player("Bia", "0", "hall");
        position("hall", "chave:");
        begin();
        online({"Ana", "Bia"});
    }

    // Every file's data fails to go in, as on a full disk; nullptr: there is room again.
    void fill()
    {
        log.fail = [](FileCalls::Call call, const QString&) {
            return call == FileCalls::Call::Write ? ENOSPC : 0;
        };
    }
    void free() { log.fail = nullptr; }

    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    FileCallLog log{programDir};
};

}  // namespace

TEST_F(FullDisk, ACommandWhoseSaveFailsTellsItsSenderWhyAndNobodyElseAnything)
{
    struct Case {
        const char* nick;
        const char* message;
        QString answer;
    };
    const Case cases[] = {
        {"Ana", "eml:Bia|oi", "sys:Não foi possível gravar o e-mail: " + full},
        {"Ana", "nva:sala|nova sala", "sys:Não foi possível gravar sala: " + full},
        {"Ana", "slt:espada", "sys:Não foi possível gravar hall: " + full},
        {"Bia", "peg:chave", "sys:Não foi possível gravar hall: " + full},
    };
    fill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        udp.clear();
        sink.errors.clear();
        say(c.nick, c.message);
        EXPECT_EQ(to(c.nick), QStringList{c.answer});
        EXPECT_EQ(udp.sent.size(), 1u) << "nobody else is told";
        ASSERT_EQ(sink.errors.size(), 1);  // the operator, with the file's path
        EXPECT_TRUE(sink.errors[0].contains(programDir)) << sink.errors[0].toStdString();
    }
    // What the commands would have changed is as it was.
    EXPECT_FALSE(QFile::exists(programDir + "Bia.eml"));
    EXPECT_FALSE(QFile::exists(programDir + "sala.txt"));
    EXPECT_EQ(elementLines("hall").value(1), "chave:");
    EXPECT_EQ(record("Ana").Obj, "espada:");
    EXPECT_EQ(record("Bia").Obj, "");

    // Once the disk has room, the same commands are done.
    free();
    udp.clear();
    say("Ana", "eml:Bia|oi");
    EXPECT_EQ(to("Bia"), QStringList{"bip:9Você tem um e-mail"});
    say("Ana", "nva:sala|nova sala");
    EXPECT_EQ(to("Ana").value(0), "sys:Ok!");
    say("Ana", "slt:espada");
    EXPECT_EQ(elementLines("hall").value(1), "chave:espada:");
    EXPECT_EQ(record("Ana").Obj, "");
}

TEST_F(FullDisk, AReadMailboxThatCannotBeRemovedIsSaidToComeAgain)
{
    say("Ana", "eml:Bia|primeira");
    log.fail = [](FileCalls::Call call, const QString&) { return call == FileCalls::Call::Remove ? EIO : 0; };
    udp.clear();
    say("Bia", "tml:");
    EXPECT_EQ(to("Bia"), (QStringList{"eml:E-mail de Ana (10/03/2024): primeira",
                                      "sys:Não foi possível apagar o e-mail lido: " +
                                          QString::fromLocal8Bit(std::strerror(EIO))}));
    EXPECT_TRUE(QFile::exists(programDir + "Bia.eml"));

    free();
    udp.clear();
    say("Bia", "tml:");
    EXPECT_EQ(to("Bia"), QStringList{"eml:E-mail de Ana (10/03/2024): primeira"});
    EXPECT_FALSE(QFile::exists(programDir + "Bia.eml"));
    EXPECT_EQ(log.on("Bia.eml").mid(log.on("Bia.eml").lastIndexOf("remove")), QStringList{"remove"});
    EXPECT_EQ(log.calls.last(), "syncfolder .") << "the removal is made durable";
}

TEST_F(FullDisk, OffWhoseDropCannotBeSavedStillTellsEveryoneThePlayerLeft)
{
    fill();
    say("Ana", "off:");
    EXPECT_EQ(to("Ana"), (QStringList{"sys:Desconectado.", "sys:Não foi possível gravar hall: " + full}));
    EXPECT_EQ(to("Bia"), QStringList{"lst:0!Bia|..."});
    EXPECT_EQ(record("Ana").Obj, "espada:") << "what could not be dropped stays carried";
    EXPECT_EQ(elementLines("hall").value(1), "chave:");
}

TEST_F(FullDisk, AStopThatCannotSaveKeepsEachFailureAndAStopWithRoomIsClean)
{
    say("Ana", "png:");  // a line waits for the day log
    fill();
    server->shutdown();
    const QStringList failures = server->stopReport().failures();
    ASSERT_EQ(failures.size(), 3) << failures.join(u'\n').toStdString();
    EXPECT_EQ(failures[0], "Não foi possível gravar o log " + server->dayLogPath("10-03-2024") + ": " + full);
    EXPECT_EQ(failures[1], "Não foi possível gravar " + programDir + "cadastro.txt: " + full);
    EXPECT_EQ(failures[2], "Não foi possível gravar " + programDir + "config.ini: " + full);
    EXPECT_EQ(sink.errors.mid(sink.errors.size() - 2), failures.mid(1)) << "the operator is told too";

    free();
    server->shutdown();
    EXPECT_TRUE(server->stopReport().clean()) << server->stopReport().failures().join(u'\n').toStdString();
}
