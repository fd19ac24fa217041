#include "ConfigFile.h"

#include "EventError.h"
#include "LineFile.h"
#include "SodiumSecretStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Config : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.path() + QStringLiteral("/config.ini");
    SodiumSecretStore secrets{dir.path() + QStringLiteral("/key/senhas.key")};
    ServerSettings settings;

    void read(const QStringList& lines)
    {
        LineFile::write(path, lines);
        ConfigFile::read(path, settings, secrets);
    }
};

}  // namespace

TEST_F(Config, ReadingStopsAtTheFirstMissingLine)
{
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
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

TEST_F(Config, PasswordLinesAreStoredProtectedAndClearLinesStillRead)
{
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
    EXPECT_EQ(again, settings);
}

TEST_F(Config, AFailedWriteIsReportedAsAnError)
{
    const QString folder = dir.path() + QStringLiteral("/sub");
    QDir().mkpath(folder + QStringLiteral("/config.ini"));  // a folder where the file would go
    EXPECT_THROW(ConfigFile::write(folder + QStringLiteral("/config.ini"), settings, secrets), EventError);
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/config.ini")).isDir());
}
