/*
 * Checks PlayerRegistry, the in-memory table of player rows that is loaded from and saved to a
 * comma-separated registry file, with row 0 holding the header. The fixture points a registry at
 * cadastro.txt in a temporary folder: load writes lines there and calls LoadRegistry, and
 * fileBytes reads back what SaveRegistry produced. The tests cover how lines are cut into fields,
 * byte-exact encoding round trips, refused saves after a failed read, and lookups that ignore only
 * ASCII case. They also check the online indexes against plain row walks over a seeded random run,
 * texts that would break the file, and the signals each change emits.
 */
#include "Atrib.h"
#include "DateText.h"
#include "EventError.h"
#include "LineFile.h"
#include "PlayerRegistry.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class RegistryFile : public testing::Test {
protected:
    QTemporaryDir dir;
    // Members are set up in declaration order, so dir must come before path and path before
    // registry, since each uses the one above it.
    QString path = dir.path() + QStringLiteral("/cadastro.txt");
    PlayerRegistry registry{path};

    QByteArray fileBytes() const
    {
        QFile file(path);
        // A missing or unreadable file reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeBytes(const QByteArray& bytes) const { LineFile::writeBytes(path, bytes); }

    void load(const QStringList& lines)
    {
        LineFile::write(path, lines);
        registry.LoadRegistry();
    }

    // Builds a record whose every field is accepted, with a Vida far ahead and Cd "!", so it is
    // neither suspended nor out of life time.
    static PlayerRecord player(const QString& nick, const QString& password)
    {
        PlayerRecord r;
        r.Nick = nick;
        r.Senha = password;
        r.Nv = QStringLiteral("0");
        r.Sl = QStringLiteral("hall");
        r.Cd = QStringLiteral("!");
        r.Atrib = Atrib::NewPlayerAtrib;
        r.Vida = QStringLiteral("01/01/2030");
        return r;
    }
};

}  // namespace

TEST_F(RegistryFile, RewritesEveryLineAsItsFieldsCutThem)
{
    struct Case {
        const char* line;
        const char* saved;
    };
    // Each line is cut at its commas. Text before the first comma goes to the online mark, which
    // is never written back. Text after the last comma is dropped, fields past the tenth column
    // are dropped, and missing fields come back empty. For example, ",a,b,...,k," keeps only "a"
    // through "i".
    const Case cases[] = {
        {",ana,pw,1.2.3.4,0,hall,!,espada:,:----------:0:0:0:0:0:0,01/01/2030,",
         ",ana,pw,1.2.3.4,0,hall,!,espada:,:----------:0:0:0:0:0:0,01/01/2030,"},
        {"x>,ana,pw,,0,hall,!,,a,01/01/2030,", ",ana,pw,,0,hall,!,,a,01/01/2030,"},  // text before the 1st ","
        {",ana,pw,,0,hall,!,,a,01/01/2030", ",ana,pw,,0,hall,!,,a,,"},                // after the last ","
        {",a,b,c,d,e,f,g,h,i,j,k,", ",a,b,c,d,e,f,g,h,i,"},                            // too many fields
        {",ana,pw,", ",ana,pw,,,,,,,,"},                                               // too few fields
        {"", ",,,,,,,,,,"},                                                            // empty line
    };
    // Row 0 is the header, so the case lines become rows 1 to 6, and the "x>" line is row 2.
    QStringList lines{PlayerRegistry::headerLine()};
    QStringList expected{PlayerRegistry::headerLine()};
    for (const Case& c : cases) {
        lines.append(QString::fromLatin1(c.line));
        expected.append(QString::fromLatin1(c.saved));
    }
    load(lines);
    // Every line, even the empty one, becomes a row, so the count is the header plus six.
    EXPECT_EQ(registry.RegistryCount(), 1 + static_cast<int>(std::size(cases)));
    EXPECT_EQ(registry.row(2).OnlineMark, QStringLiteral("x>"));  // column 0 is read, never written
    // The "x>" mark read from the file counts row 2 as online, in "hall" as well; rows with an
    // empty mark do not count.
    EXPECT_EQ(registry.onlineRows(), std::vector<int>{2});
    EXPECT_EQ(registry.onlineRowsIn(QStringLiteral("hall")), std::vector<int>{2});

    registry.SaveRegistry();
    // The saved file must be exactly the expected lines, joined and encoded by the same helpers
    // the registry uses.
    EXPECT_EQ(fileBytes(), TextCodec::encode(LineFile::joinLines(expected)));
}

TEST_F(RegistryFile, KeepsWindows1252BytesAndNeverSavesTheOnlineMark)
{
    // The bytes above 0x7F are single-byte Windows-1252 characters, which must come through a load
    // and save unchanged.
    const QByteArray bytes = ",Nick,Senha,Ip,Nv,Sl,Cd,Obj,Atrib,Vida,\r\n"
                             ",jo\xE3o,ma\xE7\xE3,,0,pra\xE7" "a,!,,:----------:0:0:0:0:0:0,01/01/2030,\r\n";
    writeBytes(bytes);
    registry.LoadRegistry();
    ASSERT_EQ(registry.playerCount(), 1);
    EXPECT_EQ(registry.row(1).Nick, QStringLiteral("joão"));
    // Matching upper-cases ASCII letters only, so the accented letters already match as typed. A
    // match also sets the row's online mark to ">".
    EXPECT_EQ(registry.FindPlayer(QStringLiteral("JOãO"), QStringLiteral("MAçã")), 1);
    EXPECT_EQ(registry.row(1).OnlineMark, QStringLiteral(">"));

    registry.SaveRegistry();
    // The saved bytes equal the loaded ones, so the ">" set by the lookup is not written.
    EXPECT_EQ(fileBytes(), bytes);
}

TEST_F(RegistryFile, MissingOrEmptyFileStartsWithTheHeaderAndWritesIt)
{
    // Covers both a file that does not exist and a file of zero bytes.
    for (const bool empty : {false, true}) {
        QFile::remove(path);
        if (empty)
            writeBytes(QByteArray());
        registry.LoadRegistry();
        EXPECT_EQ(registry.RegistryCount(), 1);
        EXPECT_EQ(registry.playerCount(), 0);
        // headerFixed stays false while the header is the only row.
        EXPECT_FALSE(registry.headerFixed());
        // Loading writes the header out at once, ending in CRLF.
        EXPECT_EQ(fileBytes(), QByteArray(",Nick,Senha,Ip,Nv,Sl,Cd,Obj,Atrib,Vida,\r\n"));
    }
}

TEST_F(RegistryFile, HeaderOnlyHoldsNoPlayerAndTheViewRuleFollowsTheCount)
{
    load({PlayerRegistry::headerLine()});
    EXPECT_EQ(registry.playerCount(), 0);
    EXPECT_FALSE(registry.headerFixed());
    // The header row is never a player, even when searched with its own texts.
    EXPECT_EQ(registry.FindPlayer(QStringLiteral("Nick"), QStringLiteral("Senha")), 0);

    const int row = registry.appendRow(player(QStringLiteral("ana"), QStringLiteral("pw")));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(registry.playerCount(), 1);
    EXPECT_TRUE(registry.headerFixed());
    registry.removeRow(1);
    // Removing the only player turns headerFixed back to false.
    EXPECT_FALSE(registry.headerFixed());
}

TEST_F(RegistryFile, SavedFileIsReadableByItsOwnerOnly)
{
    registry.SaveRegistry();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The saved file gets only owner read and write, 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(RegistryFile, UnreadableFileIsLeftIntactAndEverySaveIsRefused)
{
    // Root reads any regular file, so there a folder in the file's place stands for a file that
    // cannot be read.
    const bool asRoot = ::geteuid() == 0;
    // This is the content that must still be in the file after the refused save.
    const QByteArray stored = ",Nick,Senha,Ip,Nv,Sl,Cd,Obj,Atrib,Vida,\r\n,ana,pw,,0,hall,!,,a,01/01/2030,\r\n";
    if (asRoot) {
        ASSERT_TRUE(QDir().mkpath(path));
    } else {
        writeBytes(stored);
        // Mode 0 makes the file unreadable to its non-root owner.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    }

    EXPECT_THROW(registry.LoadRegistry(), EventError);
    // A failed load sets the refusal flag and leaves no players in memory.
    EXPECT_TRUE(registry.savesRefused());
    EXPECT_EQ(registry.playerCount(), 0);

    // Appending in memory still works; only the save is refused.
    registry.appendRow(player(QStringLiteral("novo"), QStringLiteral("x")));
    try {
        registry.SaveRegistry();
        ADD_FAILURE() << "save not refused";
    } catch (const EventError& error) {
        // The refusal's text must say the file could not be read.
        EXPECT_TRUE(error.text().contains(QStringLiteral("não pôde ser lido"))) << error.text().toStdString();
    }
    if (asRoot) {
        EXPECT_TRUE(QFileInfo(path).isDir());
    } else {
        ::chmod(QFile::encodeName(path).constData(), 0600);
        EXPECT_EQ(fileBytes(), stored);
    }
}

TEST_F(RegistryFile, LookupsFollowTheFirstMatchingRow)
{
    load({PlayerRegistry::headerLine(), QStringLiteral(",Ana,pw1,,0,hall,!,,,01/01/2030,"),
          QStringLiteral(",ana,pw2,,0,hall,!,,,01/01/2030,"), QStringLiteral(",joão,x,,0,hall,!,,,01/01/2030,"),
          QStringLiteral(",Bob,Senha,,0,hall,!,,,01/01/2030,")});
    struct Case {
        QString nick;
        QString password;
        int found;
    };
    // FindPlayer decides on the first row whose nick matches ignoring ASCII case. It returns that
    // row if the password also matches, -1 if it does not, and 0 when no nick matches. So "ana"
    // with "pw2" stops at row 1 and gives -1.
    const Case players[] = {
        {"ANA", "PW1", 1},  {"ana", "pw1", 1}, {"ana", "pw2", -1},  // the second "ana" is never tried
        {"JOãO", "X", 3},   {"JOÃO", "x", 0},                        // accented letters keep their case
        {"bob", "senha", 4}, {"carl", "x", 0},  {"", "", 0},
    };
    for (const Case& c : players)
        EXPECT_EQ(registry.FindPlayer(c.nick, c.password), c.found) << c.nick.toStdString();
    EXPECT_EQ(registry.row(2).OnlineMark, QString());  // only a match marks the row online
    // Row 1 got ">" from the matching lookups.
    EXPECT_EQ(registry.row(1).OnlineMark, QStringLiteral(">"));

    // FindNick compares exactly, case included, so "ANA" finds nothing and the header's "Nick" is
    // never a hit.
    const std::pair<QString, int> nicks[] = {{"ana", 2}, {"Ana", 1}, {"ANA", 0}, {"joão", 3}, {"Nick", 0}};
    for (const auto& [nick, row] : nicks)
        EXPECT_EQ(registry.FindNick(nick), row) << nick.toStdString();
}

TEST_F(RegistryFile, IndexedLookupsAndOnlineListsEqualTheRowWalkThroughEveryChange)
{
    // Short nicks and passwords, and some too long to be kept beside the row.
    const QString longNick = QStringLiteral("um_nick_bem_comprido_demais");
    // The nicks differ only by ASCII case, only by non-ASCII case, or by length.
    const QStringList nicks{"a", "A", "b", "B", "ç", "Ç", "ab", longNick, longNick.toUpper()};
    const QStringList passwords{"p0", "P1", "uma_senha_que_nao_cabe_ao_lado"};
    // The lookups as a plain walk from row 1, upper-casing only "a" to "z".
    auto asciiUpper = [](QString text) {
        for (QChar& c : text) {
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - 32);
        }
        return text;
    };
    // This is the reference for FindPlayer: the first nick match decides, giving its row or -1;
    // with no match it gives 0.
    auto walkPlayer = [&](const QString& nick, const QString& password) {
        for (int r = 1; r < registry.RegistryCount(); ++r) {
            const PlayerRecord& row = registry.row(r);
            if (asciiUpper(row.Nick) == asciiUpper(nick))
                return asciiUpper(row.Senha) == asciiUpper(password) ? r : -1;
        }
        return 0;
    };
    // This is the reference for FindNick and FindOnlineNick: an exact comparison, requiring an
    // online row when asked.
    auto walkNick = [&](const QString& nick, bool online) {
        for (int r = 1; r < registry.RegistryCount(); ++r) {
            if (registry.row(r).Nick == nick && (!online || registry.row(r).online()))
                return r;
        }
        return 0;
    };
    // The online rows, of one place or all, as the send routines walked them.
    auto walkOnline = [&](const QString* place) {
        std::vector<int> rows;
        for (int r = 1; r < registry.RegistryCount(); ++r) {
            if (registry.row(r).online() && (!place || registry.row(r).Sl == *place))
                rows.push_back(r);
        }
        return rows;
    };
    auto stepOnline = [&](const QString& place) {
        std::vector<int> rows;
        // nextOnlineIn(place, r) yields the next online row after r in the place, and 0 serves as
        // both the start and the end.
        for (int r = registry.nextOnlineIn(place, 0); r != 0; r = registry.nextOnlineIn(place, r))
            rows.push_back(r);
        return rows;
    };
    // "Hall" differs from "hall" only by case, and "" is a place too, so place matching is checked
    // as exact.
    const QStringList places{"hall", "Hall", "sala", ""};
    // Texts whose changes the pipeline's per-row answers must follow.
    const std::pair<Column, QStringList> changes[] = {
        {Column::Senha, passwords},
        {Column::Cd, {"!", "?", "-", "??"}},
        {Column::Vida, {"01/01/2030", "1/2/2031", "31/02/2030", "nunca", ""}},
        {Column::Ip, {"10.0.0.1", "10.0.0.01", "010.0.0.1", "10.0.0.2", "", "::1", "10.0.0.256"}},
        {Column::OnlineMark, {">", "", "x>"}},
        {Column::Sl, places},
    };

    // The fixed seed 7 makes the 1500 steps repeat on every run, so a reported step number can be
    // reproduced.
    QRandomGenerator random(7);
    for (int step = 0; step < 1500; ++step) {
        const QString nick = nicks[random.bounded(nicks.size())];
        // This picks a row from 1 to playerCount. With no players it is still 1, so removeRow and
        // setField are also tried on a row that does not exist.
        const int anyRow = 1 + random.bounded(std::max(1, registry.playerCount()));
        // Values 0 and 1 append, 2 removes or reloads, 3 renames, and the rest change another
        // column, so rows tend to accumulate.
        switch (random.bounded(5)) {
        case 0:
        case 1: {
            PlayerRecord added = player(nick, passwords[random.bounded(passwords.size())]);
            added.Sl = places[random.bounded(places.size())];
            added.OnlineMark = random.bounded(2) ? QStringLiteral(">") : QString();
            registry.appendRow(added);
            break;
        }
        case 2:
            if (random.bounded(40) == 0) {  // now and then from the file again: everybody offline
                registry.SaveRegistry();
                // The online mark is not saved, so every row comes back offline after the reload.
                registry.LoadRegistry();
            } else {
                registry.removeRow(anyRow);
            }
            break;
        case 3: registry.setField(anyRow, Column::Nick, nick); break;
        default: {
            const auto& [column, texts] = changes[random.bounded(static_cast<int>(std::size(changes)))];
            const QString text = texts[random.bounded(texts.size())];
            // setField returns false for a refused text, so only accepted texts must read back.
            if (registry.setField(anyRow, column, text)) {
                ASSERT_EQ(registry.row(anyRow).field(column), text) << "step " << step;
            }
        }
        }
        // After every step, each index-backed answer must equal its plain walk.
        ASSERT_EQ(registry.onlineRows(), walkOnline(nullptr)) << "step " << step;
        for (const QString& place : places) {
            ASSERT_EQ(registry.onlineRowsIn(place), walkOnline(&place)) << "step " << step;
            ASSERT_EQ(stepOnline(place), walkOnline(&place)) << "step " << step;
        }
        for (const QString& probe : nicks) {
            ASSERT_EQ(registry.FindNick(probe), walkNick(probe, false)) << "step " << step;
            ASSERT_EQ(registry.FindOnlineNick(probe), walkNick(probe, true)) << "step " << step;
            for (const QString& password : passwords)
                ASSERT_EQ(registry.FindPlayer(probe, password), walkPlayer(probe, password)) << "step " << step;
        }
        for (int r = 1; r < registry.RegistryCount(); ++r) {
            // suspended must follow Cd being exactly "?", and vidaDate must follow parsing Vida,
            // even for texts such as "31/02/2030" or "nunca".
            ASSERT_EQ(registry.suspended(r), registry.row(r).Cd == QStringLiteral("?")) << "step " << step;
            ASSERT_EQ(registry.vidaDate(r), DateText::parseShortDate(registry.row(r).Vida)) << "step " << step;
        }
    }
}

TEST_F(RegistryFile, AppendsACopyOfOneOfItsOwnRows)
{
    load({PlayerRegistry::headerLine(), QStringLiteral(",Ana,pw1,10.0.0.1,0,hall,?,,,01/01/2030,")});
    for (int i = 0; i < 40; ++i)  // enough appends to move the rows in memory several times
        ASSERT_EQ(registry.appendRow(registry.row(1)), i + 2);
    // Row 41, the last copy, takes its suspension and parsed date from the copied Cd "?" and Vida.
    EXPECT_TRUE(registry.suspended(41));
    EXPECT_EQ(registry.vidaDate(41), QDate(2030, 1, 1));
    // Every copy shares the nick, yet the lookup still stops at row 1.
    EXPECT_EQ(registry.FindPlayer(QStringLiteral("ana"), QStringLiteral("PW1")), 1);
}

TEST_F(RegistryFile, RefusesTextsThatWouldBreakTheFile)
{
    registry.appendRow(player(QStringLiteral("ana"), QStringLiteral("pw")));
    struct Case {
        Column column;
        QString text;
        bool allowed;
    };
    // Commas and line breaks are refused in every column. "|" is refused in Nick, Sl, Obj and
    // Atrib but allowed in Senha, and ":" is allowed in Nick and Obj.
    const Case cases[] = {
        {Column::Nick, "a,b", false},  {Column::Nick, "a|b", false},   {Column::Nick, "a:b", true},
        {Column::Senha, "a|b", true},  {Column::Senha, "a\rb", false}, {Column::Ip, "1,2", false},
        {Column::Nv, "\n", false},     {Column::Sl, "sala|2", false},  {Column::Cd, ",", false},
        {Column::Obj, "a:|b:", false}, {Column::Obj, "a:b:", true},    {Column::Atrib, ":--|:0", false},
        {Column::Vida, "01/01/2031", true}, {Column::Vida, "1\r\n", false},
    };
    for (const Case& c : cases) {
        PlayerRecord before = registry.row(1);
        EXPECT_EQ(registry.setField(1, c.column, c.text), c.allowed) << c.text.toStdString();
        if (!c.allowed) {
            // A refused setField leaves the row exactly as it was.
            EXPECT_EQ(registry.row(1), before);
        }

        PlayerRecord whole = player(QStringLiteral("bob"), QStringLiteral("x"));
        whole.field(c.column) = c.text;
        const int count = registry.RegistryCount();
        // appendRow returns 0 for a refused record and adds no row; setRecord refuses it too.
        EXPECT_EQ(registry.appendRow(whole) != 0, c.allowed) << c.text.toStdString();
        if (!c.allowed) {
            EXPECT_EQ(registry.RegistryCount(), count);
            before = registry.row(1);
            EXPECT_FALSE(registry.setRecord(1, whole));
            EXPECT_EQ(registry.row(1), before);
        }
    }
    // Row 0, the header, can be neither removed nor edited.
    EXPECT_FALSE(registry.removeRow(0));
    EXPECT_FALSE(registry.setField(0, Column::Nick, QStringLiteral("x")));
}

TEST_F(RegistryFile, AnnouncesEveryChangeOnce)
{
    QStringList events;
    // Every signal is recorded as text, so both the order and the count are checked in one
    // comparison.
    QObject::connect(&registry, &PlayerRegistry::rowAppended, [&](int r) { events << QStringLiteral("add %1").arg(r); });
    QObject::connect(&registry, &PlayerRegistry::rowRemoved, [&](int r) { events << QStringLiteral("del %1").arg(r); });
    QObject::connect(&registry, &PlayerRegistry::fieldChanged,
                     [&](int r, int c) { events << QStringLiteral("set %1.%2").arg(r).arg(c); });
    QObject::connect(&registry, &PlayerRegistry::registryReset, [&] { events << QStringLiteral("reset"); });

    registry.LoadRegistry();
    registry.appendRow(player(QStringLiteral("ana"), QStringLiteral("pw")));
    registry.appendRow(player(QStringLiteral("bob"), QStringLiteral("pw")));
    registry.FindPlayer(QStringLiteral("bob"), QStringLiteral("pw"));
    registry.FindPlayer(QStringLiteral("bob"), QStringLiteral("pw"));  // already online: no change
    registry.setField(1, Column::Sl, QStringLiteral("hall"));          // same text: no change
    registry.setField(1, Column::Sl, QStringLiteral("rua"));
    registry.setField(1, Column::Sl, QStringLiteral("a|b"));           // refused: no change
    registry.removeRow(1);
    // "set 2.0" is the first lookup marking row 2 online (column 0, the mark), and "set 1.5" is
    // the Sl change. Repeated, equal or refused changes emit nothing.
    EXPECT_EQ(events, QStringList({"reset", "add 1", "add 2", "set 2.0", "set 1.5", "del 1"}));
}
