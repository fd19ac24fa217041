// The registry's journal and checkpoints: a start reads cadastro.txt and then the journal, and
// finds what was saved whatever step a crash cut short; cadastro.txt keeps its format.
#include "Atrib.h"
#include "LineFile.h"
#include "PlayerRegistry.h"
#include "QtPrinters.h"
#include "RegistryRows.h"
#include "TextCodec.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <vector>

namespace {

// Reads the file's raw bytes; a file that cannot be opened, such as one that does not exist, gives
// an empty array, so a missing file compares as empty instead of failing here.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT inside this void helper only returns from the helper, but it still marks the running
// test as failed and names the path.
void put(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(LineFile::writeBytes(path, bytes).ok) << path.toStdString();
}

// Every field but the nick and the place is fixed, so two records made here differ only by those
// two, and each row has a full file line to compare.
PlayerRecord player(const QString& nick, const QString& place = QStringLiteral("hall"))
{
    PlayerRecord r;
    r.Nick = nick;
    r.Senha = QStringLiteral("pw");
    r.Nv = QStringLiteral("0");
    r.Sl = place;
    r.Cd = QStringLiteral("!");
    r.Atrib = Atrib::NewPlayerAtrib;
    r.Vida = QStringLiteral("01/01/2030");
    return r;
}

// Starts at row 0, so the header line is part of every comparison, not only the players.
QStringList linesOf(const PlayerRegistry& registry)
{
    QStringList lines;
    for (int r = 0; r < registry.RegistryCount(); ++r)
        lines.append(registry.row(r).fileLine());
    return lines;
}

// Each test gets its own temporary folder. The registry is held by a unique_ptr so that a test can
// drop it and let later registries start from the files alone.
class Journal : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.path() + QStringLiteral("/cadastro.txt");
    std::unique_ptr<PlayerRegistry> registry = std::make_unique<PlayerRegistry>(path);

    // A registry of `players` rows, loaded.
    void begin(int players)
    {
        // The file is written directly, not through the registry, so loading it is the first thing
        // the registry does.
        QStringList lines{PlayerRegistry::headerLine()};
        for (int i = 0; i < players; ++i)
            lines.append(player(QStringLiteral("jogador%1").arg(i)).fileLine());
        ASSERT_TRUE(LineFile::write(path, lines).ok);
        registry->LoadRegistry();
    }

    // What a start reads now, in a registry of its own.
    QStringList restarted(QString* notice = nullptr) const
    {
        // A second registry on the same path stands for a new start. It leaves the fixture's
        // registry, with its unsaved changes, untouched.
        PlayerRegistry again(path);
        again.LoadRegistry();
        if (notice)
            *notice = again.loadNotice();
        return linesOf(again);
    }
};

}  // namespace

// There are 2 * BlockRows + 100 rows to begin with, so they span more than two blocks. A plain
// vector of nicks follows every change, and the snapshot taken before the changes must still hold
// the old nicks once 300 of them are done.
TEST(RegistryRowsTest, ASnapshotKeepsItsRowsWhileTheRowsChangeAcrossBlocks)
{
    RegistryRows rows;
    std::vector<QString> model;
    auto nick = [](int i) { return QStringLiteral("n%1").arg(i); };
    const int start = static_cast<int>(RegistryRows::BlockRows) * 2 + 100;
    for (int i = 0; i < start; ++i) {
        rows.push_back(player(nick(i)));
        model.push_back(nick(i));
    }
    const RegistryRows::Snapshot before = rows.snapshot();
    const std::vector<QString> modelBefore = model;

    // The fixed seed makes the same sequence of erases, edits and appends on every run.
    QRandomGenerator random(11);
    for (int step = 0; step < 300; ++step) {
        const size_t at = random.bounded(static_cast<quint32>(model.size()));
        switch (random.bounded(3)) {
            case 0:
                rows.erase(at);
                model.erase(model.begin() + static_cast<qsizetype>(at));
                break;
            case 1:
                rows.edit(at).Nick = nick(10000 + step);
                model[at] = nick(10000 + step);
                break;
            default:
                rows.push_back(player(nick(20000 + step)));
                model.push_back(nick(20000 + step));
        }
    }
    ASSERT_EQ(rows.size(), model.size());
    for (size_t i = 0; i < model.size(); ++i)
        ASSERT_EQ(rows[i].Nick, model[i]) << i;
    // The snapshot is checked only after all the changes, so an edit or erase that reached a block
    // it still shared would show up here.
    ASSERT_EQ(before.size(), modelBefore.size());
    for (size_t i = 0; i < modelBefore.size(); ++i)
        ASSERT_EQ(before[i].Nick, modelBefore[i]) << i;
}

// The 400 random steps append, remove or change rows, and about one step in eight saves. `saved`
// always holds the lines as they were at the last save. Every hundred steps a restart must read
// exactly those lines, so unsaved changes, and OnlineMark changes even when saved, must not come
// back.
TEST_F(Journal, ARestartReadsEverySavedChangeAndNoUnsavedOne)
{
    begin(static_cast<int>(RegistryRows::BlockRows) + 200);
    QRandomGenerator random(5);
    int created = 0;
    QStringList saved = linesOf(*registry);
    for (int step = 0; step < 400; ++step) {
        // The range 1..playerCount never picks row 0, the fixed header.
        const int anyRow = 1 + random.bounded(registry->playerCount());
        switch (random.bounded(4)) {
            case 0:
                registry->appendRow(player(QStringLiteral("novo%1").arg(created++)));
                break;
            case 1:
                registry->removeRow(anyRow);
                break;
            case 2:
                registry->setField(anyRow, Column::Sl, QStringLiteral("sala%1").arg(step));
                break;
            default:
                registry->setField(anyRow, Column::OnlineMark, QStringLiteral(">"));  // never saved
        }
        if (random.bounded(8) == 0) {
            registry->saveChanges();
            saved = linesOf(*registry);
        }
        if (step % 100 == 99) {
            // Changes made after the last save are not there; every saved one is.
            ASSERT_EQ(restarted(), saved) << "step " << step;
        }
    }
    // cadastro.txt itself was never written: the journal took every change.
    EXPECT_EQ(LineFile::read(path).lines.size(), static_cast<qsizetype>(RegistryRows::BlockRows) + 201);
}

TEST_F(Journal, PiecesOfInterruptedSavesArePassedOverAndToldAndARecordReadTwiceCountsOnce)
{
    begin(2);
    registry->appendRow(player(QStringLiteral("ana")));
    registry->saveChanges();
    const QStringList saved = linesOf(*registry);
    // `whole` is the journal after one good save. `records` drops its first line, up to the first
    // CRLF, and keeps only the saved records, so appending them again stands for a save repeated
    // after a failure.
    const QByteArray whole = bytesOf(registry->journalPath());
    const QByteArray records = whole.mid(whole.indexOf("\r\n") + 2);

    struct Case {
        const char* name;
        QByteArray tail;
        bool passed;  // over, and told; else read and passed over as read already
    };
    const Case cases[] = {
        {"a record cut short", "0123abcd 9 +,bia,pw,", true},
        {"zeros where the next record was to go", QByteArray(300, '\0'), true},
        {"a whole line whose check does not match", "00000000 9 +,bia,pw,,0,hall,!,,,01/01/2030,\r\n", true},
        {"a line without its check", "9 +,bia,pw,,0,hall,!,,,01/01/2030,\r\n", true},
        {"a save made again after it failed half way", records, false},
    };
    for (const Case& c : cases) {
        // Each case starts again from the good journal with only its own tail added, so earlier
        // cases leave nothing behind.
        put(registry->journalPath(), whole + c.tail);
        QString notice;
        EXPECT_EQ(restarted(&notice), saved) << c.name;
        // The notice names the size of the piece it passed over. For the zeros case that is " 300
        // bytes ".
        if (c.passed)
            EXPECT_TRUE(notice.contains(QStringLiteral(" %1 bytes ").arg(c.tail.size())))
                << notice.toStdString();
        else
            EXPECT_EQ(notice, QString()) << c.name;
    }

    // The next save goes after a piece cut short, on a line of its own; a checkpoint then leaves
    // nothing to tell.
    put(registry->journalPath(), whole + cases[0].tail);
    // The cut piece is still in the journal when the registry loads. The later save must still be
    // read by a restart, and the notice keeps telling of the piece until SaveRegistry writes a
    // checkpoint.
    registry->LoadRegistry();
    registry->appendRow(player(QStringLiteral("caio")));
    registry->saveChanges();
    QString notice;
    EXPECT_EQ(restarted(&notice), linesOf(*registry));
    EXPECT_FALSE(notice.isEmpty());
    registry->SaveRegistry();
    EXPECT_EQ(restarted(&notice), linesOf(*registry));
    EXPECT_EQ(notice, QString());
}

TEST_F(Journal, ACheckpointCutShortAtAnyStepLosesNothingAndAppliesNothingTwice)
{
    // More than one block of rows, so the checkpoint's snapshot covers rows across blocks.
    begin(static_cast<int>(RegistryRows::BlockRows) + 10);
    registry->appendRow(player(QStringLiteral("antes")));
    registry->removeRow(3);
    registry->setField(2, Column::Sl, QStringLiteral("torre"));
    registry->saveChanges();
    // The saves before this went to the journal, so this is still the file that begin() wrote.
    const QByteArray oldFile = bytesOf(path);

    // A change after the snapshot, saved while the checkpoint's thread writes the file.
    ASSERT_TRUE(registry->startCheckpoint());
    registry->appendRow(player(QStringLiteral("depois")));
    registry->removeRow(1);
    registry->setField(4, Column::Sl, QStringLiteral("porto"));
    registry->saveChanges();
    const QStringList expected = linesOf(*registry);
    // While the checkpoint runs, the journal holds the changes from both before and after the
    // snapshot.
    const QByteArray midJournal = bytesOf(registry->journalPath());
    registry->waitForCheckpoint();
    const QByteArray newFile = bytesOf(path);
    const QByteArray newJournal = bytesOf(registry->journalPath());
    EXPECT_FALSE(QFile::exists(registry->stagingPath()));
    // The file is the snapshot's: nothing of what came after it.
    EXPECT_FALSE(newFile.contains("depois"));
    EXPECT_TRUE(newFile.contains("antes"));
    // The journal left by the checkpoint drops what the new file already holds, so "antes" is only
    // in the file, and the later changes are only in the journal.
    EXPECT_FALSE(newJournal.contains("antes"));
    EXPECT_EQ(restarted(), expected);

    struct Step {
        const char* name;
        QByteArray file, staging, journal;  // staging empty: none
    };
    // Each step is the state of the files if a crash stopped the checkpoint there. Each one must
    // restart to the same rows, with no notice, and without applying a journal record a second
    // time.
    const Step steps[] = {
        {"before the staging file was whole", oldFile, {}, midJournal},
        {"the staging file written", oldFile, newFile, midJournal},
        {"the journal rebased on it", oldFile, newFile, newJournal},
        {"the staging file in place", newFile, {}, newJournal},
    };
    // With the fixture's registry gone, only the files put below decide what a start reads.
    registry.reset();
    for (const Step& s : steps) {
        put(path, s.file);
        // The journal's path is built from the folder and JournalName because journalPath() is no
        // longer available once the registry is reset.
        put(path.left(path.lastIndexOf(u'/') + 1) + QLatin1String(PlayerRegistry::JournalName), s.journal);
        const QString staging =
            path.left(path.lastIndexOf(u'/') + 1) + QLatin1String(PlayerRegistry::StagingName);
        // The staging file is removed first, so steps without one really have none.
        QFile::remove(staging);
        if (!s.staging.isEmpty())
            put(staging, s.staging);
        QString notice;
        EXPECT_EQ(restarted(&notice), expected) << s.name;
        EXPECT_EQ(notice, QString()) << s.name;
        // A second start after the first finds the same, and a checkpoint then leaves no staging
        // file behind.
        PlayerRegistry again(path);
        again.LoadRegistry();
        EXPECT_EQ(linesOf(again), expected) << s.name;
        again.SaveRegistry();
        EXPECT_FALSE(QFile::exists(staging)) << s.name;
        EXPECT_EQ(restarted(), expected) << s.name;
    }
}

TEST_F(Journal, ACheckpointWritesTheFileInItsOwnFormatAndEmptiesTheJournal)
{
    // These bytes are what cadastro.txt holds. The expected file below shows the edited row
    // written back in the same one-byte encoding and with the same CRLF line ends.
    const QByteArray header = ",Nick,Senha,Ip,Nv,Sl,Cd,Obj,Atrib,Vida,\r\n";
    const QByteArray row =
        ",jo\xE3o,ma\xE7\xE3,10.0.0.1,0,pra\xE7"
        "a,!,,:----------:0:0:0:0:0:0,01/01/2030,\r\n";
    QByteArray file = header;
    // With the header at row 0, row `rows` is the last player, the one edited below.
    const int rows = static_cast<int>(RegistryRows::BlockRows) * 2;
    for (int i = 0; i < rows; ++i)
        file += row;
    put(path, file);
    registry->LoadRegistry();
    registry->setField(rows, Column::Obj, QStringLiteral("lâmpada:"));
    registry->FindPlayer(QStringLiteral("joão"), QStringLiteral("maçã"));  // online: never written
    registry->saveChanges();

    ASSERT_TRUE(registry->startCheckpoint());
    registry->waitForCheckpoint();
    QByteArray expected = file;
    // The only difference from the file as loaded is the Obj field of that last row.
    expected.replace(expected.size() - row.size(), row.size(),
                     ",jo\xE3o,ma\xE7\xE3,10.0.0.1,0,pra\xE7"
                     "a,!,l\xE2mpada:,:----------:0:0:0:0:0:0,01/01/2030,\r\n");
    EXPECT_EQ(bytesOf(path), expected);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The file is readable and writable by its owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(LineFile::read(registry->journalPath()).lines.size(), 1);  // its first line alone
    // The checkpoint leaves no change counted since the last save.
    EXPECT_EQ(registry->changeCount(), 0);
}

// Once the owner puts back a file of his own, the journal no longer matches it. A start then reads
// the file alone, renames the journal, and names the renamed journal in its notice.
TEST_F(Journal, AJournalOfAnotherFileIsKeptAsideAndNotReplayed)
{
    begin(3);
    registry->appendRow(player(QStringLiteral("ana")));
    registry->saveChanges();
    const QByteArray journal = bytesOf(registry->journalPath());

    // The owner puts back a file of his own before the next start.
    const QStringList own{PlayerRegistry::headerLine(), player(QStringLiteral("dono")).fileLine()};
    ASSERT_TRUE(LineFile::write(path, own).ok);
    QString notice;
    EXPECT_EQ(restarted(&notice), own);
    EXPECT_TRUE(notice.contains(QStringLiteral("cadastro.jnl.1"))) << notice.toStdString();
    // The renamed journal keeps the old journal's bytes unchanged, and no journal is left at the
    // usual path.
    EXPECT_EQ(bytesOf(registry->journalPath() + QStringLiteral(".1")), journal);
    EXPECT_FALSE(QFile::exists(registry->journalPath()));
}
