/*
 * Tests how ConfigFile reads and writes the server settings as a fixed list of thirteen lines. The
 * two password lines are sealed through a SodiumSecretStore whose key lives in a file under the
 * temporary folder. Reading takes lines by position and stops when the file runs out, so
 * ServerSettings keeps its defaults for the rest. The tests also cover a failed write, a key that
 * is missing or cut short, the start-up warning GameServer shows then, and the order in which the
 * key and config.ini reach the disk.
 */
#include "ConfigFile.h"

#include "EventError.h"
#include "FakeClock.h"
#include "FakeEndpoint.h"
#include "FileCallLog.h"
#include "GameServer.h"
#include "LineFile.h"
#include "RecordingSink.h"
#include "SodiumSecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Config : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.path() + QStringLiteral("/config.ini");
    // The key file sits in its own subfolder, so a test can delete it and leave config.ini in
    // place.
    SodiumSecretStore secrets{dir.path() + QStringLiteral("/key/senhas.key")};
    ServerSettings settings;

    // Writes the lines verbatim, then parses them into settings with the fixture's store.
    void read(const QStringList& lines)
    {
        LineFile::write(path, lines);
        ConfigFile::read(path, settings, secrets);
    }
};

}  // namespace

TEST_F(Config, ReadingStopsAtTheFirstMissingLine)
{
    // With only five lines, every field from the sixth on keeps its default, for example port 80,
    // 30 days and the start place hall.
    read({"Servidor", "senha", "Jogo", "http://x", "diretorio"});
    ServerSettings expected;
    expected.Nick = "Servidor";
    expected.Senha = "senha";
    expected.Jogo = "Jogo";
    expected.Url = "http://x";
    expected.IpAdv = "diretorio";
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(settings.PrPort, QStringLiteral("80"));
    EXPECT_EQ(settings.QtDias, QStringLiteral("30"));
    EXPECT_EQ(settings.PosIni, QStringLiteral("hall"));
}

TEST_F(Config, EveryLineIsTakenWholeAndLinesAfterTheThirteenthAreIgnored)
{
    read({"n", "s", "j", "u", "ip", " proxy ", "", "reservado, como lido", "x", "web/", "login", "pw",
          "praça", "sobra"});
    EXPECT_EQ(settings.Proxy, QStringLiteral(" proxy "));
    EXPECT_EQ(settings.PrPort, QString());  // an empty line is a value, not a default
    EXPECT_EQ(settings.ReservedLine, QStringLiteral("reservado, como lido"));
    EXPECT_EQ(settings.QtDias, QStringLiteral("x"));
    EXPECT_EQ(settings.PosIni, QStringLiteral("praça"));
}

TEST_F(Config, MissingFileKeepsTheDefaultsAndWritingGivesThirteenLines)
{
    ConfigFile::read(path, settings, secrets);
    EXPECT_EQ(settings, ServerSettings());

    ConfigFile::write(path, settings, secrets);
    const QStringList lines = LineFile::read(path).lines;
    EXPECT_EQ(lines, QStringList({"", "", "", "", "localhost", "", "80", "", "30", "localhost/", "", "", "hall"}));
    // The written file must not be readable by group or others.
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

TEST_F(Config, PasswordLinesAreStoredProtectedAndClearLinesStillRead)
{
    // Both password lines are plain text, and reading accepts them unsealed.
    read({"n", "clara", "j", "u", "ip", "", "80", "linha 8", "30", "web/", "login", "também clara", "hall"});
    EXPECT_EQ(settings.Senha, QStringLiteral("clara"));
    EXPECT_EQ(settings.Passw, QStringLiteral("também clara"));

    ConfigFile::write(path, settings, secrets);
    const QStringList lines = LineFile::read(path).lines;
    ASSERT_EQ(lines.size(), 13);
    EXPECT_FALSE(lines[1].contains(QStringLiteral("clara")));
    EXPECT_FALSE(lines[11].contains(QStringLiteral("clara")));
    EXPECT_EQ(lines[7], QStringLiteral("linha 8"));

    ServerSettings again;
    ConfigFile::read(path, again, secrets);
    // Reading the sealed file with the same store gives back the same settings.
    EXPECT_EQ(again, settings);
}

TEST_F(Config, AFailedWriteIsReportedAsAnError)
{
    const QString folder = dir.path() + QStringLiteral("/sub");
    // A directory at the target path makes the write fail.
    QDir().mkpath(folder + QStringLiteral("/config.ini"));  // a folder where the file would go
    EXPECT_THROW(ConfigFile::write(folder + QStringLiteral("/config.ini"), settings, secrets), EventError);
    // The failed write must leave the directory in its way where it was.
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/config.ini")).isDir());
}

TEST_F(Config, APasswordLineThisUsersKeyCannotOpenIsNotTakenAndStaysAsItWasStored)
{
    // Both password lines are sealed with the current key before the key file is deleted.
    QStringList lines{"n",     secrets.protect("segredo"), "j",   "u", "ip", "", "80", "", "30", "web/",
                      "login", secrets.protect("http"),    "hall"};
    LineFile::write(path, lines);
    ASSERT_TRUE(
        QFile::remove(dir.path() + QStringLiteral("/key/senhas.key")));  // config.ini from another account

    ConfigFile::read(path, settings, secrets);
    // With the key gone, the sealed lines cannot be opened, so both fields are left empty.
    EXPECT_EQ(settings.Senha, QString());
    EXPECT_EQ(settings.Passw, QString());
    ConfigFile::write(path, settings, secrets);
    // Writing the empty passwords leaves the unreadable sealed lines byte for byte instead of
    // blanking them.
    EXPECT_EQ(LineFile::read(path).lines, lines);

    // A password typed anew goes in under the key of this account; the other line stays.
    settings.Passw = QStringLiteral("nova");
    ConfigFile::write(path, settings, secrets);
    const QStringList written = LineFile::read(path).lines;
    ASSERT_EQ(written.size(), 13);
    EXPECT_EQ(written[1], lines[1]);
    // The newly typed password is sealed under this store's key and opens again, while slot 2
    // still holds the old sealed text.
    EXPECT_EQ(secrets.open(written[11]), QStringLiteral("nova"));

    // The operator is told at start-up, after the greeting.
    FakeEndpoint udp;
    FakeClock clock;
    RecordingSink sink;
    ServerSettings live;
    // Both path arguments name the same folder, so the server reads the config.ini just written;
    // firstActivation reports the unreadable password as the second status.
    GameServer server(dir.path() + u'/', dir.path() + u'/', live, udp, clock, sink, secrets);
    server.firstActivation();
    EXPECT_EQ(live.Senha, QString());
    EXPECT_EQ(sink.statuses, (QStringList{"Servidor Talewyn/adventures 3.1a",
                                          "Senha gravada ilegível em config.ini: informe-a de novo"}));
}

TEST_F(Config, TheKeyIsOnTheDiskBeforeTheConfigIniSealedWithItIsWritten)
{
    FileCallLog log(dir.path());
    settings.Senha = QStringLiteral("segredo");
    ConfigFile::write(path, settings, secrets);
    // The sync of the key's folder must come after the key file's rename and before the temporary
    // config.ini is created.
    const qsizetype keySynced = log.calls.indexOf(QStringLiteral("syncfolder key"));
    ASSERT_GE(keySynced, 0) << log.calls.join(u'\n').toStdString();
    EXPECT_LT(log.calls.indexOf(QStringLiteral("rename key/senhas.key")), keySynced);
    EXPECT_LT(keySynced, log.calls.indexOf(QStringLiteral("create config.ini.tmp")));
}

TEST(ConfigKey, AKeyFileEmptiedOrCutShortIsAMissingKeyAndIsReplacedOnlyForAPasswordTypedAnew)
{
    // Keeps 0 bytes and then 16 bytes, both shorter than the 32-byte key checked at the end.
    for (const int kept : {0, 16}) {
        SCOPED_TRACE(kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.ini"));
        const QString keyPath = dir.filePath(QStringLiteral("senhas.key"));
        const SodiumSecretStore secrets(keyPath);
        const QStringList stored{
            "n",     secrets.protect("segredo"), "j",   "u", "ip", "", "80", "", "30", "web/",
            "login", secrets.protect("http"),    "hall"};
        LineFile::write(path, stored);
        QFile key(keyPath);
        ASSERT_TRUE(key.open(QIODevice::ReadWrite));
        // Truncating the file in place leaves a key file cut short.
        ASSERT_TRUE(key.resize(kept));  // what a power cut left of a key written in place
        key.close();

        // The operator is told, as for a key that is gone.
        FakeEndpoint udp;
        FakeClock clock;
        RecordingSink sink;
        ServerSettings live;
        GameServer server(dir.path() + u'/', dir.path() + u'/', live, udp, clock, sink, secrets);
        server.firstActivation();
        EXPECT_EQ(live.Senha, QString());
        EXPECT_EQ(sink.statuses.value(1),
                  QStringLiteral("Senha gravada ilegível em config.ini: informe-a de novo"));

        // Nothing typed: config.ini and the key stay as they were.
        ConfigFile::write(path, live, secrets);
        EXPECT_EQ(LineFile::read(path).lines, stored);
        // With no new password, the short key file is not replaced.
        EXPECT_EQ(QFileInfo(keyPath).size(), kept);

        // A password typed anew gets a new key; the line that still needs the old one stays.
        live.Senha = QStringLiteral("nova");
        ConfigFile::write(path, live, secrets);
        const QStringList written = LineFile::read(path).lines;
        ASSERT_EQ(written.size(), 13);
        // A fresh store on the same path opens the new line, so the new 32-byte key is on the
        // disk.
        EXPECT_EQ(SodiumSecretStore(keyPath).open(written[1]), QStringLiteral("nova"));
        EXPECT_EQ(written[11], stored[11]);
        EXPECT_EQ(QFileInfo(keyPath).size(), 32);
    }
}
