// What the server leaves on disk: the registrations of one turn saved together before their
// answers, no temporary file of an interrupted save after a start, mail boxes and day logs
// readable by their owner only.
#include "GameTestSupport.h"

#include <QDir>

namespace {

class ServerFiles : public GameTest {
protected:
    // The file as it lies on disk, without its journal.
    QStringList cadastro() const { return LineFile::read(programDir + "cadastro.txt").lines; }
    QStringList journal() { return LineFile::read(registry().journalPath()).lines; }
    // Read and write for the owner, nothing for the group and the others.
    static bool ownerOnly(const QString& path)
    {
        const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        return (QFile(path).permissions() & all) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

}  // namespace

TEST_F(ServerFiles, RegistrationsOfOneTurnAreSavedTogetherBeforeTheirAnswers)
{
    player("Chefe", "9");
    begin();
    const QStringList before = cadastro();
    server->UDP1DataReceived("u/#um|pw|inf:um", "127.0.0.2");
    server->UDP1DataReceived("u/#Chefe|pw|crj:dois|pw", address("Chefe"));
    server->UDP1DataReceived("u/#Chefe|pw|crj:tres|pw", address("Chefe"));
    EXPECT_TRUE(udp.sent.empty());  // nothing is told before it is saved
    EXPECT_FALSE(QFile::exists(registry().journalPath()));

    server->finishTurn();
    EXPECT_EQ(sentTo("127.0.0.2").size(), 1);
    EXPECT_EQ(to("Chefe"), QStringList({"sys:Jogador foi criado!", "sys:Jogador foi criado!"}));
    // One save: the journal's first line, the three rows and Chefe's new address; cadastro.txt
    // waits for a checkpoint.
    EXPECT_EQ(journal().size(), 5);
    EXPECT_EQ(cadastro(), before);
    EXPECT_EQ(fileLines(programDir + "cadastro.txt").size(), before.size() + 3);
    EXPECT_TRUE(ownerOnly(registry().journalPath()));
}

TEST_F(ServerFiles, AStopWritesTheRegistryWholeAndEmptiesTheJournal)
{
    begin();
    receive("127.0.0.2", "u/#um|pw|png:");
    ASSERT_GT(registry().changeCount(), 0);
    EXPECT_FALSE(cadastro().join(u'\n').contains(",um,pw,"));
    server->shutdown();
    EXPECT_TRUE(cadastro().join(u'\n').contains(",um,pw,127.0.0.2,"));
    EXPECT_EQ(registry().changeCount(), 0);
    EXPECT_EQ(journal().size(), 1);  // its first line only
    EXPECT_FALSE(QFile::exists(registry().stagingPath()));
}

TEST_F(ServerFiles, LeftoversOfInterruptedSavesGoAtStartAndNothingElse)
{
    QDir().mkpath(programDir + "pasta");
    const QStringList leftovers = {"cadastro.txt.tmp1a2b3c4d", "config.ini.tmp0", "ana.eml.tmpff"};
    const QStringList kept = {"cadastro.txt.tmp", "notas.tmpx", "cadastro.txt.tmp123456789", "foto.TMP12",
                              "pasta/cadastro.txt.tmp12"};
    for (const QString& name : leftovers + kept)
        LineFile::write(programDir + name, {"senhas"});
    LineFile::write(logDir + "10-03-2024.txt.tmp12", {"log"});

    begin();
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(programDir + name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(programDir + name)) << name.toStdString();
    EXPECT_TRUE(QFile::exists(logDir + "10-03-2024.txt.tmp12"));  // not the program's folder
}

TEST_F(ServerFiles, MailBoxesAndDayLogsAreReadableByTheirOwnerOnly)
{
    player("Ana");
    const QString oldLog = logDir + "10-03-2024.txt";
    LineFile::write(oldLog, {"de antes"});
    QFile(oldLog).setPermissions(QFile(oldLog).permissions() | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    begin();
    say("Ana", "eml:Ana|um recado");

    EXPECT_TRUE(ownerOnly(programDir + "Ana.eml"));
    EXPECT_TRUE(ownerOnly(oldLog));  // the day's log kept from before is narrowed
    clock.time = clock.time.addDays(1);
    say("Ana", "png:");
    EXPECT_TRUE(ownerOnly(server->dayLogPath("11-03-2024")));
}
