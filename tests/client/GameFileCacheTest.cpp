// EnsureGameFile, the FreshnessList, "exc" and "url", and the progress on the status line.
#include "ClientCoreFixture.h"

#include "GameFileName.h"
#include "InputLimits.h"
#include "LineFile.h"
#include "PackedTime.h"

#include <QFile>
#include <QFileInfo>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstring>

namespace {

// Each test starts connectable, with game "farol" and the web fixture's base as Url, so
// EnsureGameFile asks for base + farol/ + name. The web fixture counts every request, which lets a
// test tell a download from a cache hit.
class Cache : public ClientCoreFixture {
public:
    QString folder;

    Cache()
    {
        connectable();
        settings().Jogo = "farol";
        settings().Url = web.base();
        // Read only after Jogo is set, because the folder follows the game. The Jogo-empty test
        // reads it again after clearing Jogo.
        folder = core->cache().gameFileCache();
        core->transport().SendToServer("png:");  // the server whose "exc" and "url" are heard
    }

    // True when a usable copy is in the folder after the call. A false result can still leave an
    // older copy in place, as the stale-copy tests show.
    bool ensure(const QString& name) { return core->cache().EnsureGameFile(folder, name); }

    // A cached copy whose modification time is at (local time).
    void cached(const QString& name, const QByteArray& bytes, const QDateTime& at)
    {
        QDir().mkpath(folder);
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.flush();  // a write after the time would move it again
        // This is the time the freshness check compares with the packed value that "exc" gives for
        // the name.
        ASSERT_TRUE(file.setFileTime(at, QFileDevice::FileModificationTime));
    }
    // Gives an empty array for a missing file as well, so tests use QFile::exists where a missing
    // file must be told from an empty one.
    QByteArray contents(const QString& name) const
    {
        QFile file(folder + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A running total over the whole test, so checks compare differences or exact totals.
    int requests() const { return static_cast<int>(web.seen().size()); }

    // "exc" with pairs of a name and a packed time.
    void exc(const QStringList& lines) { receive("u/#exc:" + lines.join("\r\n")); }
};

// The local time set on every cached copy. Freshness values are built from its packed form plus or
// minus a few, so only their order against it matters.
const QDateTime Noon(QDate(2024, 3, 10), QTime(12, 0, 0));

}  // namespace

// The packed form keeps years from the format's base year at bit 25, the month at bit 21, the day
// at bit 16, hours at bit 11 and minutes at bit 5. Seconds are halved into the low five bits, so
// 59 seconds are stored as 29. On the base year's first day, month 1 and day 1 give
// (1<<21)+(1<<16).
TEST(PackedTime, IsTheMsDosDateAndTimeWrappedToSigned32Bits)
{
    EXPECT_EQ(PackedTime::of(QDateTime(QDate(1980, 1, 1), QTime(0, 0, 0))), (1 << 21) + (1 << 16));
    EXPECT_EQ(PackedTime::of(QDateTime(QDate(2024, 3, 10), QTime(12, 30, 59))),
              qint32(44u * (1u << 25) + 3 * (1 << 21) + 10 * (1 << 16) + 12 * (1 << 11) + 30 * 32 + 29));
    // 2044 and later fill the sign bit: negative.
    EXPECT_LT(PackedTime::of(QDateTime(QDate(2044, 1, 1), QTime(0, 0))), 0);
}

// The second argument says whether the cache folder is the program's own folder. Only then are the
// program's file names refused, without regard to case, as JOGOS.TXT and Redir.txt show.
TEST(GameFileName, PlainNamesOnly)
{
    // Blanks, accented letters and a leading dot are allowed.
    for (const char* name : {"hall.jpg", "som.wav", "a b.bmp", "São.jpg", ".oculto"})
        EXPECT_TRUE(GameFileName::isUsable(QString::fromUtf8(name), false)) << name;
    // A name is unusable if it is empty, a dot name, or holds either slash, a drive colon or a
    // control character.
    for (const char* name : {"", ".", "..", "a\\b", "a/b", "c:x", "a\tb"})
        EXPECT_FALSE(GameFileName::isUsable(QString::fromUtf8(name), false)) << name;
    // In the program's own folder its own files are never game files.
    for (const char* name : {"jogo.ini", "JOGOS.TXT", "Redir.txt", "0000.htm", "talewyn"})
        EXPECT_FALSE(GameFileName::isUsable(QString::fromUtf8(name), true)) << name;
    // The same name is usable in a game's own folder.
    EXPECT_TRUE(GameFileName::isUsable("jogo.ini", false));
}

// The name is percent-encoded as UTF-8 in the request path, so "São João.jpg" is asked for as
// S%C3%A3o%20Jo%C3%A3o.jpg under /farol/.
TEST_F(Cache, ACopyMissingIsFetchedFromUrlJogoAndName)
{
    web.route("/farol/S%C3%A3o%20Jo%C3%A3o.jpg", {200, "jpeg"});
    EXPECT_TRUE(ensure("São João.jpg"));
    EXPECT_EQ(contents("São João.jpg"), "jpeg");
    ASSERT_EQ(requests(), 1);
    // Each request carries this fixed user-agent header.
    EXPECT_EQ(web.seen()[0].headers.value("user-agent"), "Mozilla/3.0 (compatible)");
}

// A cached copy is fetched again only when the list gives its name a packed value later than the
// copy's modification time. A name the list does not hold never expires.
TEST_F(Cache, FreshnessDecidesWhetherACachedCopyIsFetchedAgain)
{
    const qint32 t = PackedTime::of(Noon);
    struct Case {
        const char* name;
        QStringList list;  // the FreshnessList after "exc"; empty: the start-up list
        bool fetched;
    };
    // Worked case "listed twice": a.jpg gets t+5 and then t-1. The later pair wins, and t-1 is
    // older than the copy's time t, so there is no fetch.
    const Case cases[] = {
        {"unlisted: never expires", {}, false},
        {"the start-up list names no game file", {"Arqs", "1"}, false},
        {"an empty exc", {""}, false},
        {"listed, its time equal to the value", {"a.jpg", QString::number(t)}, false},
        {"listed, older than its value", {"a.jpg", QString::number(t + 1)}, true},
        {"listed twice, the second pair makes it fresh",
         {"a.jpg", QString::number(t + 5), "a.jpg", QString::number(t - 1)},
         false},
        {"names compare exactly", {"A.jpg", QString::number(t + 1)}, false},
    };
    web.route("/farol/a.jpg", {200, "novo"});
    // Each case writes "velho" at Noon again, and sends a new "exc" only when the case has a list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cached("a.jpg", "velho", Noon);
        if (!c.list.isEmpty())
            exc(c.list);
        const int before = requests();
        EXPECT_TRUE(ensure("a.jpg"));
        // A case that fetches makes one request and leaves the route's body. A case that does not
        // fetch makes none and leaves the old bytes.
        EXPECT_EQ(requests() - before, c.fetched ? 1 : 0);
        EXPECT_EQ(contents("a.jpg"), c.fetched ? "novo" : "velho");
    }
}

TEST_F(Cache, AStaleCopyWhoseFetchFailsStaysUntilAWholeOneReplacesItAndAnErrorPageIsNeverKept)
{
    // a.jpg is stale by one unit; b.jpg is listed with 0.
    exc({"a.jpg", QString::number(PackedTime::of(Noon) + 1), "b.jpg", "0"});
    cached("a.jpg", "velho", Noon);
    // The 404 body is not written over the copy: ensure fails and the old bytes stay.
    web.route("/farol/a.jpg", {404, "<html>404</html>"});
    EXPECT_FALSE(ensure("a.jpg"));
    EXPECT_EQ(contents("a.jpg"), "velho");
    // Still stale: the next need fetches it again, and a whole answer replaces it.
    web.route("/farol/a.jpg", {200, "novo"});
    // a.jpg is still listed stale, so this call fetches again and the whole body replaces the
    // copy.
    EXPECT_TRUE(ensure("a.jpg"));
    EXPECT_EQ(contents("a.jpg"), "novo");
    EXPECT_EQ(requests(), 2);

    // An empty 200 body counts as a failed fetch and leaves no file at all.
    web.route("/farol/b.jpg", {200, ""});
    EXPECT_FALSE(ensure("b.jpg"));
    EXPECT_FALSE(QFile::exists(folder + "b.jpg"));
}

// Names refused by GameFileName make ensure return false before any request is made.
TEST_F(Cache, ANameThatIsNotPlainTouchesNothing)
{
    for (const char* name : {"..", "a\\b.jpg", "../x.jpg", "c:x.jpg", ""})
        EXPECT_FALSE(ensure(QString::fromLatin1(name))) << name;
    EXPECT_EQ(requests(), 0);
    // Not even the cache folder is created.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// A freshness value that is not an integer makes the lookup throw EventError instead of returning.
TEST_F(Cache, AValueThatIsNoNumberEndsTheLookupWithTheConversionError)
{
    cached("a.jpg", "velho", Noon);
    exc({"a.jpg", "cedo"});
    EXPECT_THROW(ensure("a.jpg"), EventError);
    // When the matching name is on the last line, its missing value reads as empty text, so the
    // message quotes nothing between the marks.
    exc({"b.jpg", "1", "a.jpg"});  // the matching name on the last line, without its value
    try {
        ensure("a.jpg");
        FAIL() << "no error";
    } catch (const EventError& error) {
        EXPECT_EQ(error.text(), "'' não é um número inteiro válido");
    }
}

// With Jogo empty, the cache folder is the program folder, so the program's own names such as
// jogo.ini are refused there. Both request paths are routed so the test holds whichever slash
// count the empty game gives.
TEST_F(Cache, WithJogoEmptyTheCacheIsTheProgramFolderAndItsOwnFilesAreRefused)
{
    settings().Jogo.clear();
    folder = core->cache().gameFileCache();
    web.route("//a.jpg", {200, "x"});
    web.route("/a.jpg", {200, "x"});
    EXPECT_FALSE(ensure("jogo.ini"));
    EXPECT_TRUE(ensure("a.jpg"));
    EXPECT_TRUE(QFile::exists(programDir + "a.jpg"));
}

// Url takes the payload exactly as sent, with no separator added. base + "outro" joined with farol
// therefore gives /outrofarol/a.jpg.
TEST_F(Cache, UrlReplacesTheBaseAsSent)
{
    receive("u/#url:" + web.base() + "outro");
    EXPECT_EQ(settings().Url, web.base() + "outro");
    web.route("/outrofarol/a.jpg", {200, "x"});
    EXPECT_TRUE(ensure("a.jpg"));
}

// Each refused payload holds CR, LF, NUL, DEL, a tab, or the undefined code-page character U+0081.
// Url keeps its value and the status line gives the reason.
TEST_F(Cache, AUrlHoldingALineBreakOrAControlCharacterIsRefusedAndJogoIniKeepsEightLines)
{
    core->firstActivation();
    settings().Url = web.base();
    const QString refused[] = {
        "127.0.0.1:8880/\r\nlinha9\r\nlinha10",   "127.0.0.1:8880/\n", "127.0.0.1:8880/\rx",
        QString("127.0.0.1") + QChar(0) + "/",
        QString("127.0.0.1") + QChar(0x81) + "/",  // a byte Windows-1252 leaves undefined
        QString("127.0.0.1/") + QChar(0x7F),      "127.0.0.1/\t",
    };
    for (const QString& payload : refused) {
        // The trace shows the payload in hex, since it holds control characters.
        SCOPED_TRACE(payload.toUtf8().toHex().toStdString());
        // The status is cleared each round, so each refusal must set the text anew.
        core->status().showText(QString());
        receive("u/#url:" + payload);
        EXPECT_EQ(settings().Url, web.base());
        EXPECT_EQ(core->status().text(), "Url básica recusada: caractere de controle");
    }
    // Letters of the game's own code page are no control characters.
    receive("u/#url:127.0.0.1:8880/ação€/");
    EXPECT_EQ(settings().Url, "127.0.0.1:8880/ação€/");

    // Shutdown saves the settings. The saved file must still have exactly LineCount lines with Url
    // last, which a line break inside Url would break.
    core->shutdown();
    const QStringList ini = LineFile::read(programDir + "jogo.ini").lines;
    ASSERT_EQ(ini.size(), ClientSettings::LineCount);
    EXPECT_EQ(ini.last(), "127.0.0.1:8880/ação€/");
}

TEST_F(Cache, ADownloadAskedForInsideAnotherOnesWaitFailsAndBothFilesStayWhole)
{
    web.route("/farol/a.jpg", {200, QByteArray(64, 'a'), 8, 10});
    web.route("/farol/b.jpg", {200, "b"});
    exc({"b.jpg", QString::number(PackedTime::of(Noon) + 1)});
    cached("b.jpg", "velho", Noon);
    bool nestedResult = true;
    bool nested = false;
    QObject::connect(&fetcher, &HttpFetcher::documentData, &fetcher, [&] {
        // The flag keeps the inner call to the first data signal only.
        if (!nested) {
            nested = true;
            nestedResult = ensure("b.jpg");
        }
    });
    EXPECT_TRUE(ensure("a.jpg"));
    EXPECT_TRUE(nested);
    EXPECT_FALSE(nestedResult);
    EXPECT_EQ(contents("a.jpg"), QByteArray(64, 'a'));
    EXPECT_EQ(contents("b.jpg"), "velho");
}

// Gauge, lamp and status signals are recorded in one list, in the order they come.
TEST_F(Cache, TheStatusLineFollowsADownload)
{
    QStringList shown;
    DownloadProgress& progress = core->progress();
    QObject::connect(&progress, &DownloadProgress::lampChanged,
                     [&](DownloadProgress::Lamp lamp) { shown << QStringLiteral("lamp %1").arg(int(lamp)); });
    QObject::connect(&progress, &DownloadProgress::gaugeChanged, [&](qint64 position, qint64 maximum) {
        shown << QStringLiteral("G1 %1/%2").arg(position).arg(maximum);
    });
    QObject::connect(&core->status(), &ClientStatus::textChanged,
                     [&](const QString& text) { shown << "Stk " + text; });
    // The 8 bytes come in 4-byte blocks 30 ms apart, so the gauge goes to 4/8 and then 8/8.
    web.route("/farol/a.jpg", {200, "12345678", 4, 30});
    EXPECT_TRUE(ensure("a.jpg"));
    // Begin: gauge 0, text, red; each block: the gauge over the length, lime; end: 0, maroon, text gone.
    // A loaded machine may read both blocks at once: the half-way step is then not seen.
    const QStringList halfWay{"G1 4/8", "lamp 2"};
    // If both blocks came in one read, the 4/8 step and its lamp are missing. They are then put in
    // after the first three entries, so one expected list fits both timings.
    if (shown.mid(3, 2) != halfWay)
        shown = shown.mid(0, 3) + halfWay + shown.mid(3);
    // The gauge starts at 0/100 before the length is known. The lamp is 1 at the start, 2 for each
    // block and 0 at the end, and the status text is emptied last.
    EXPECT_EQ(shown, (QStringList{"G1 0/100", "Stk Baixando arquivo...", "lamp 1", "G1 4/8", "lamp 2",
                                  "G1 8/8", "lamp 2", "G1 0/8", "lamp 0", "Stk "}));
}

// A length of -1 means unknown: the gauge stays at 0, yet the lamp still shows Receiving.
TEST_F(Cache, WithoutAContentLengthTheGaugeStaysAtZero)
{
    core->progress().dataArrived(500, -1);
    EXPECT_EQ(core->progress().gaugePosition(), 0);
    EXPECT_EQ(core->progress().lamp(), DownloadProgress::Lamp::Receiving);
}

// a.jpg streams without end, and b.jpg announces one byte more than InputLimits::DownloadBytes.
// Both fail and keep their old copies, and no temporary file, hidden or not, is left in the
// folder.
TEST_F(Cache, AGameFileLargerThanTheBoundIsRefusedAndTheCacheKeepsNothingOfItsBody)
{
    // A stale copy, replaced by a host that answers without end or announces too much.
    web.route("/farol/a.jpg", {200, QByteArray(64 * 1024, 'a'), 0, 0, {}, true});
    web.route("/farol/b.jpg", {200, "b", 0, 0, {}, false, InputLimits::DownloadBytes + 1});
    exc({"a.jpg", QString::number(PackedTime::of(Noon) + 1), "b.jpg",
         QString::number(PackedTime::of(Noon) + 1)});
    for (const QString name : {"a.jpg", "b.jpg"}) {
        SCOPED_TRACE(name.toStdString());
        cached(name, "velho", Noon);
        EXPECT_FALSE(ensure(name));
        EXPECT_EQ(contents(name), "velho");
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.jpg", "b.jpg"}))
        << QDir(folder).entryList(QDir::Files | QDir::Hidden).join(", ").toStdString();
    // The lamp is back at rest once the refused downloads end.
    EXPECT_EQ(core->progress().lamp(), DownloadProgress::Lamp::Rest);
}

TEST_F(Cache, AfterAGameFilePastItsDeadlineTheNextOneAskedForIsFetched)
{
    // One byte every 20 ms of an announced 100000: the game files asked for meanwhile are
    // refused without a request, and once the deadline ends the download the next is fetched.
    web.route("/farol/gotas.jpg", {200, QByteArray(100'000, 'g'), 1, 20});
    web.route("/farol/sala.jpg", {200, "sala"});
    // 400 ms at one byte per 20 ms ends the download after about 20 of the 100000 bytes.
    fetcher.setDeadlineMs(400);
    bool nested = false;
    bool nestedResult = true;
    QObject::connect(&fetcher, &HttpFetcher::documentData, &fetcher, [&] {
        if (!nested) {
            nested = true;
            nestedResult = ensure("sala.jpg");
        }
    });
    EXPECT_FALSE(ensure("gotas.jpg"));
    EXPECT_TRUE(nested);
    EXPECT_FALSE(nestedResult);
    // Only gotas.jpg was requested; the inner ask for sala.jpg made no request.
    EXPECT_EQ(requests(), 1);
    EXPECT_FALSE(QFile::exists(folder + "gotas.jpg"));

    // With the deadline past, sala.jpg is fetched normally as the second request.
    EXPECT_TRUE(ensure("sala.jpg"));
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(contents("sala.jpg"), "sala");
}

// umask is set to 0 so that the 0600 mode must come from the code, not from the process mask. The
// old mask is put back before any assertion can leave the test.
TEST_F(Cache, ADownloadedGameFileIsTheOwnersOnlyWhateverTheUmask)
{
    web.route("/farol/a.jpg", {200, "jpeg"});
    const mode_t before = umask(0);
    const bool ready = ensure("a.jpg");
    umask(before);
    ASSERT_TRUE(ready);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(folder + "a.jpg").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// antigo.jpg and chave.bmp each take one 4096-byte block, with an access time of Noon. Only
// antigo.jpg is named in cache.txt, so after takeStock only it counts toward the total.
TEST_F(Cache, TheCacheOfAllGamesKeepsItsTotalByRemovingTheFilesUsedLongestAgoButNeverOneShown)
{
    // Room for four files of a block each; another game's folder counts in the same total, what a
    // game installed (its objects' pictures) never.
    for (const QString name : {"outro/antigo.jpg", "farol/chave.bmp"}) {
        QDir().mkpath(programDir + name.section(u'/', 0, 0));
        QFile old(programDir + name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4000, 'o'));
        old.flush();
        ASSERT_TRUE(old.setFileTime(Noon, QFileDevice::FileAccessTime));
    }
    ASSERT_TRUE(LineFile::write(programDir + "cache.txt", {"outro/antigo.jpg"}).ok);
    core->cache().takeStock();
    // Room for four blocks, and each 4000-byte download takes one.
    core->cache().room().setTotal(4 * 4096);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        web.route(QByteArray("/farol/") + name, {200, QByteArray(4000, 'p')});
    const auto held = [this] {
        QStringList names = QDir(folder).entryList(QDir::Files);
        for (const QString& name : QDir(programDir + "outro").entryList(QDir::Files))
            names << "outro/" + name;
        return names;
    };

    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        ASSERT_TRUE(ensure(name));
    // a.jpg is marked as shown in the scene, so it is never removed.
    core->cache().showing(GameFiles::Shown::Scene, {"a.jpg"});
    ASSERT_TRUE(ensure("b.jpg"));  // used again, from the cache
    EXPECT_EQ(requests(), 3);

    // The other game's file was used longest ago; then c, since a is shown and b was used after c.
    ASSERT_TRUE(ensure("d.jpg"));
    EXPECT_EQ(held(), (QStringList{"a.jpg", "b.jpg", "c.jpg", "chave.bmp", "d.jpg"}));
    ASSERT_TRUE(ensure("e.jpg"));
    EXPECT_EQ(held(), (QStringList{"a.jpg", "b.jpg", "chave.bmp", "d.jpg", "e.jpg"}));
    EXPECT_LE(core->cache().room().usedBytes(), 4 * 4096);

    // With every other file shown, a new one finds no room and is not kept.
    core->cache().showing(GameFiles::Shown::WhoIsHere, {"b.jpg", "d.jpg", "e.jpg"});
    web.route("/farol/f.jpg", {200, "f"});
    EXPECT_FALSE(ensure("f.jpg"));
    EXPECT_EQ(held(), (QStringList{"a.jpg", "b.jpg", "chave.bmp", "d.jpg", "e.jpg"}));
    EXPECT_EQ(core->status().text(), "Cache de jogos cheio: f.jpg");
}

TEST_F(Cache, OnAFullDiskAGameFileKeepsItsOldCopyAndIsFetchedOnceThereIsRoom)
{
    // The game's folder on a small file system of its own, in a mount namespace of this thread.
    QDir().mkpath(folder);
    // The test is skipped where the thread may not unshare or mount. Mounts are made private first
    // so the tmpfs stays out of the parent namespace.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no mount namespace with a tmpfs here: " << std::strerror(errno);
    // Detaches the tmpfs when the test ends, however it ends.
    struct Unmount {
        QString folder;
        ~Unmount() { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); }
    } unmount{folder};

    exc({"a.jpg", QString::number(PackedTime::of(Noon) + 1)});
    cached("a.jpg", "velho", Noon);
    QFile filler(folder + "enchimento");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    // 200 KiB of filler in a 256 KiB file system leaves less room than the 100 KiB picture needs.
    filler.write(QByteArray(200 * 1024, 'e'));
    filler.close();
    const QByteArray picture(100 * 1024, 'n');
    web.route("/farol/a.jpg", {200, picture});

    // A failed write throws EventError rather than returning false. Afterwards only the old copy
    // and the filler remain, with no partial file.
    EXPECT_THROW(ensure("a.jpg"), EventError);
    EXPECT_EQ(contents("a.jpg"), "velho");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.jpg", "enchimento"}));

    ASSERT_TRUE(filler.remove());
    // With room freed, the copy is still stale, so it is fetched again: two requests in all.
    EXPECT_TRUE(ensure("a.jpg"));
    EXPECT_EQ(contents("a.jpg"), picture);
    EXPECT_EQ(requests(), 2);
}
