// What the server leaves on disk: registry saves coalesced, no temporary file of an interrupted
// save after a start, mail boxes and day logs readable by their owner only.
#include "GameTestSupport.h"

#include "RegistrySaveSchedule.h"

#include <QDir>

namespace {

class ServerFiles : public GameTest {
protected:
    QStringList cadastro() const { return fileLines(programDir + "cadastro.txt"); }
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

TEST_F(ServerFiles, RegistrationsWithinTheSaveDelayAreSavedOnceTogether)
{
    player("Chefe", "9");
    begin();
    const QStringList before = cadastro();
    receive("127.0.0.2", "u/#um|pw|png:");
    clock.time = clock.time.addMSecs(100);
    receive("127.0.0.3", "u/#dois|pw|png:");
    say("Chefe", "crj:tres|pw");
    EXPECT_EQ(cadastro(), before);  // armed, not written yet

    clock.time = clock.time.addMSecs(RegistrySaveSchedule::DelayMs - 100);
    say("Chefe", "png:");  // the next datagram after the delay runs the save
    EXPECT_EQ(cadastro().size(), before.size() + 3);
    EXPECT_FALSE(server->registrySaves().pending());
}

TEST_F(ServerFiles, AStopSavesWhatIsPending)
{
    begin();
    receive("127.0.0.2", "u/#um|pw|png:");
    ASSERT_TRUE(server->registrySaves().pending());
    server->shutdown();
    EXPECT_TRUE(cadastro().join(u'\n').contains(",um,pw,127.0.0.2,"));
    EXPECT_FALSE(server->registrySaves().pending());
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
