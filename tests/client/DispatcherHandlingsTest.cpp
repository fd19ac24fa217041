// The dispatcher's own handlings: "png" answered, "sys" and "bip" on the status line, and "wav"
// played from the game's cache.
#include "ClientCoreFixture.h"

#include "WavBytes.h"

#include <QDir>
#include <QFile>

namespace {

// Datagrams are only heard after the client's first send, so the fixture sends one "png:" and then
// clears the UDP record. Each test therefore starts with nothing sent and with every datagram
// reaching its handling.
class Handlings : public ClientCoreFixture {
public:
    QString folder;

    Handlings()
    {
        connectable();
        settings().Url = web.base();
        // The cache folder that game files are fetched into; cached() builds the paths the player
        // is expected to open there, e.g. "wav:sino" leads to folder + "sino.wav".
        folder = core->cache().gameFileCache();
        core->transport().SendToServer("png:");
        udp.clear();
    }

    // A WAV of four 16-bit samples, small enough to serve or to write straight into the cache, and
    // still a real sound for the player.
    static QByteArray sound()
    {
        WavBytes wav;
        wav.data = WavBytes::samples16({0, 0, 100, -100});
        return wav.bytes();
    }
    QString cached(const QString& name) const { return folder + name; }
};

}  // namespace

TEST_F(Handlings, PngSysAndBip)
{
    struct Case {
        QString datagram;
        QStringList sent;
        QStringList sounds;
        QString status;  // "Status..." when untouched
        QString error;
    };
    // "png" answers "png:" whatever its payload. "sys" shows its whole payload, blanks included,
    // and restarts sound 5. "bip" reads only its first character as the sound number, so "-1"
    // fails on "-" and an empty payload fails on "". A failing "bip" leaves the status untouched
    // and reports one error. An upper-case code is not handled at all.
    const Case cases[] = {
        {"u/#png:", {"png:"}, {}, "", ""},
        {"u/#png:qualquer coisa", {"png:"}, {}, "", ""},
        {"u/#sys:Ok!", {}, {"restart 5"}, "Ok!", ""},
        {"u/#sys: Ok!", {}, {"restart 5"}, " Ok!", ""},
        {"u/#sys:", {}, {"restart 5"}, "", ""},
        {"u/#bip:9Você tem um e-mail", {}, {"restart 9"}, "Você tem um e-mail", ""},
        {"u/#bip:0", {}, {"restart 0"}, "", ""},
        {"u/#bip:x", {}, {}, "Status...", "'x' não é um número inteiro válido"},
        {"u/#bip:-1", {}, {}, "Status...", "'-' não é um número inteiro válido"},
        {"u/#bip:", {}, {}, "Status...", "'' não é um número inteiro válido"},
        {"u/#SYS:Ok!", {}, {}, "Status...", ""},
    };
    for (const Case& c : cases) {
        // Each case resets the status to the sentinel and clears every record, so an untouched
        // status and an empty error list can be told apart per case.
        core->status().showText("Status...");
        udp.clear();
        sounds.calls.clear();
        errors.clear();
        receive(c.datagram);
        const std::string name = c.datagram.toStdString();
        EXPECT_EQ(sentMessages(), c.sent) << name;
        EXPECT_EQ(sounds.calls, c.sounds) << name;
        EXPECT_EQ(core->status().text(), c.status) << name;
        EXPECT_EQ(errors, c.error.isEmpty() ? QStringList() : QStringList{c.error}) << name;
    }
}

TEST_F(Handlings, SysWithSoundOffChangesOnlyTheText)
{
    // With sound off, "sys" still sets the status text, but no sound call is made.
    core->sons().setSoundOff(true);
    receive("u/#sys:Ok!");
    EXPECT_TRUE(sounds.calls.isEmpty());
    EXPECT_EQ(core->status().text(), "Ok!");
}

TEST_F(Handlings, WavIsFetchedPlayedAndRewoundAndTheSameFileIsNotReopened)
{
    // The first "wav" downloads, opens, starts and rewinds. The second finds the same file already
    // open, so it only starts and rewinds, with no second request.
    web.route("/zorv/sino.wav", {200, sound()});
    receive("u/#wav:sino");
    EXPECT_EQ(wav.calls, (QStringList{"open " + cached("sino.wav"), "start", "rewind"}));
    receive("u/#wav:sino");
    EXPECT_EQ(wav.calls.mid(3), (QStringList{"start", "rewind"}));
    EXPECT_EQ(web.seen().size(), 1);  // cached and unlisted: used as it is
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Handlings, WavWithSoundOffOnlyRewinds)
{
    // With sound off the file is still fetched and opened, but it is only rewound, never started.
    web.route("/zorv/sino.wav", {200, sound()});
    core->sons().setSoundOff(true);
    receive("u/#wav:sino");
    EXPECT_EQ(wav.calls, (QStringList{"open " + cached("sino.wav"), "rewind"}));
}

TEST_F(Handlings, WavOfANameThatIsNoPlainFileOrOfAMissingFileDoesNothing)
{
    // Names with a backslash, slash, colon or parent step are refused before any request. A plain
    // name the host answers with 404 makes one request and leaves no file, no player call and no
    // error.
    for (const char* name : {"a\\b", "a/b", "c:x", "../sino"}) {
        receive(QStringLiteral("u/#wav:") + name);
        EXPECT_TRUE(wav.calls.isEmpty()) << name;
    }
    EXPECT_TRUE(web.seen().isEmpty());
    receive("u/#wav:nenhum");  // 404 at the web host
    EXPECT_EQ(web.seen().size(), 1);
    EXPECT_TRUE(wav.calls.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(QFile::exists(cached("nenhum.wav")));
}

TEST_F(Handlings, AFileThatIsNoSoundEndsTheDatagramWithThePlayersError)
{
    // A served body that is not a WAV makes the player's open fail. That failure is the one error
    // reported, and the player is left holding no file name.
    web.route("/zorv/falso.wav", {200, "<html>não é som</html>"});
    receive("u/#wav:falso");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].isEmpty());
    EXPECT_EQ(wav.calls, QStringList{"open " + cached("falso.wav")});
    EXPECT_TRUE(wav.fileName().isEmpty());
}

// b.wav is written straight into the cache, so the nested "wav:b" plays without a download.
// Meanwhile a.wav is still arriving. The player must then open a.wav under its own name, not b's.
TEST_F(Handlings, AWavHandledInsideAnothersDownloadKeepsItsOwnName)
{
    QDir().mkpath(folder);
    QFile inner(cached("b.wav"));
    ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
    inner.write(sound());
    inner.close();
    web.route("/zorv/a.wav", {200, sound(), 16, 20});
    bool nested = false;
    // documentData can fire many times in one download; the flag lets only the first one deliver
    // the inner datagram.
    QObject::connect(&fetcher, &HttpFetcher::documentData, &fetcher, [&](qint64, qint64) {
        if (!nested) {
            nested = true;
            receive("u/#wav:b");
        }
    });
    receive("u/#wav:a");
    EXPECT_TRUE(nested);
    EXPECT_EQ(wav.calls, (QStringList{"open " + cached("b.wav"), "start", "rewind", "open " + cached("a.wav"),
                                      "start", "rewind"}));
    EXPECT_TRUE(errors.isEmpty());
}
