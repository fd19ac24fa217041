/*
 * Checks a store that seals passwords into single-line text with a key kept in a per-user file,
 * and reads them back. protect makes the key on first use, writing a temporary file that is synced
 * and then renamed. The key file is owner-only, and so are the folders made for it. open and
 * unprotect only read the key and never create one. Empty or cut-short key files are replaced by
 * the next protect, while a longer file or a folder makes it throw.
 */
#include "SodiumSecretStore.h"

#include "EventError.h"
#include "FileCallLog.h"
#include "ScopedUmask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cerrno>
#include <optional>

TEST(SecretStore, ProtectedPasswordsReadBackAndHideTheirText)
{
    QTemporaryDir dir;
    const SodiumSecretStore store(dir.filePath("keys/user.key"));
    // These cover a short password, non-ASCII letters beside punctuation, and a 300-character one;
    // each must be absent from its sealed line and survive the round trip.
    for (const QString& password : {QString("segredo"), QString::fromUtf8("açaí|,:"), QString("x").repeated(300)}) {
        const QString line = store.protect(password);
        EXPECT_FALSE(line.contains(password));
        EXPECT_FALSE(line.contains('\n'));
        EXPECT_NE(store.protect(password), line) << "each protection uses a fresh nonce";
        EXPECT_EQ(store.unprotect(line), password);
    }
}

TEST(SecretStore, ClearLinesReadAsThePassword)
{
    QTemporaryDir dir;
    const SodiumSecretStore store(dir.filePath("user.key"));
    // Empty text, plain words and strings that start like a sealed value but don't open as one all
    // come back exactly as given.
    for (const char* clear : {"", "senha", "@prot1:", "@prot1:nao-base64!", "@prot1:AAAA"})
        EXPECT_EQ(store.unprotect(QString::fromLatin1(clear)), QString::fromLatin1(clear));
    // An empty password seals to empty text, which the clear-text rule above reads back as empty.
    EXPECT_EQ(store.protect(""), "");
}

TEST(SecretStore, KeyFileIsOwnerOnlyAndAnotherKeyCannotRead)
{
    QTemporaryDir dir;
    const QString keyPath = dir.filePath("user.key");
    const SodiumSecretStore store(keyPath);
    const QString line = store.protect("segredo");

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(keyPath).constData(), &st), 0);
    // Only the permission bits are compared: read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const SodiumSecretStore other(dir.filePath("other.key"));
    other.protect("x");  // makes the other key
    // A line sealed under a different key is no error for unprotect, which returns the line
    // itself.
    EXPECT_EQ(other.unprotect(line), line);
    // A fresh store on the first path loads the same key from disk.
    EXPECT_EQ(SodiumSecretStore(keyPath).unprotect(line), "segredo");
}

TEST(SecretStore, AValueThatNoKeyOfThisUserOpensIsNotAPassword)
{
    QTemporaryDir dir;
    const QString keyPath = dir.filePath("user.key");
    const QString line = SodiumSecretStore(keyPath).protect("segredo");
    SodiumSecretStore(dir.filePath("other.key")).protect("x");  // another account's key

    struct Case {
        const char* name;
        QString keyFile;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"its own key", keyPath, QString("segredo")},
        {"another key", dir.filePath("other.key"), std::nullopt},
        {"no key file", dir.filePath("missing.key"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SodiumSecretStore store(c.keyFile);
        // Unlike unprotect, open answers nullopt for a sealed value that neither a foreign key nor
        // a missing key file can open.
        EXPECT_EQ(store.open(line), c.expected);
        // A line in clear and one that only looks marked still read as themselves.
        EXPECT_EQ(store.open("senha"), QString("senha"));
        EXPECT_EQ(store.open("@prot1:AAAA"), QString("@prot1:AAAA"));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.key"))) << "reading makes no key";
}

TEST(SecretStore, TheFoldersMadeForTheKeyAreTheOwnersWhateverTheUmask)
{
    QTemporaryDir dir;
    // With umask 0 nothing is masked off, so the 0700 checked below must come from the store
    // itself.
    const ScopedUmask open(0);
    SodiumSecretStore(dir.filePath("config/talewyn/senhas.key")).protect("x");
    for (const char* folder : {"config", "config/talewyn"}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(folder)).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void putBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

TEST(SecretStore, AKeyFileEmptiedOrCutShortOpensNothingAndTheNextProtectionMakesANewKey)
{
    // Keeping 0 bytes models an emptied key file and keeping 16 a cut-short one; a whole key is 32
    // bytes, as checked below.
    for (const int kept : {0, 16}) {
        SCOPED_TRACE(kept);
        QTemporaryDir dir;
        const QString keyPath = dir.filePath("senhas.key");
        const QString stored = SodiumSecretStore(keyPath).protect("segredo");
        const QByteArray damaged = fileBytes(keyPath).left(kept);  // as a power cut can leave it
        putBytes(keyPath, damaged);

        const SodiumSecretStore store(keyPath);
        EXPECT_EQ(store.open(stored), std::nullopt) << "unreadable, as with no key at all";
        EXPECT_EQ(fileBytes(keyPath), damaged) << "reading replaces nothing";

        const QString typed = store.protect("nova");
        EXPECT_EQ(fileBytes(keyPath).size(), 32);
        EXPECT_EQ(store.open(typed), QString("nova"));
        EXPECT_EQ(SodiumSecretStore(keyPath).open(typed), QString("nova"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(keyPath).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST(SecretStore, AFileThatHoldsAKeyOrIsNoKeyOfOursIsNeverReplaced)
{
    QTemporaryDir dir;
    const QString keyPath = dir.filePath("senhas.key");
    const QString stored = SodiumSecretStore(keyPath).protect("segredo");
    const QByteArray key = fileBytes(keyPath);
    // A second store finds the existing whole key and seals with it, leaving the file byte for
    // byte unchanged.
    SodiumSecretStore(keyPath).protect("outra");
    EXPECT_EQ(fileBytes(keyPath), key);
    EXPECT_EQ(SodiumSecretStore(keyPath).open(stored), QString("segredo"));

    // A file longer than a key, or a folder in its place, was not written by this store.
    const QString longer = dir.filePath("longa.key");
    putBytes(longer, key + "x");
    // A file one byte longer than a key is not taken as damage: protect throws and the file stays
    // as it was.
    EXPECT_THROW(SodiumSecretStore(longer).protect("x"), EventError);
    EXPECT_EQ(fileBytes(longer), key + "x");
    QDir().mkpath(dir.filePath("pasta.key"));
    EXPECT_THROW(SodiumSecretStore(dir.filePath("pasta.key")).protect("x"), EventError);
    EXPECT_TRUE(QFileInfo(dir.filePath("pasta.key")).isDir());
}

TEST(SecretStore, ANewKeyIsOnTheDiskBeforeAnyValueSealedWithItIsHandedOut)
{
    QTemporaryDir dir;
    FileCallLog log(dir.path());
    const SodiumSecretStore store(dir.filePath("talewyn/senhas.key"));
    store.protect("segredo");
    // The key reaches its final name only after the temporary copy is written and synced, and the
    // folder sync after the rename makes the rename itself lasting.
    EXPECT_EQ(log.calls, QStringList({"syncfolder .", "create talewyn/senhas.key.tmp",
                                      "write talewyn/senhas.key.tmp", "sync talewyn/senhas.key.tmp",
                                      "rename talewyn/senhas.key", "syncfolder talewyn"}));

    // A key whose write fails hands out nothing sealed with it.
    QTemporaryDir other;
    FileCallLog failing(other.path());
    // The hook answers an errno for each file call; here only syncing a file fails, with EIO.
    failing.fail = [](FileCalls::Call call, const QString&) {
        return call == FileCalls::Call::SyncFile ? EIO : 0;
    };
    EXPECT_THROW(SodiumSecretStore(other.filePath("senhas.key")).protect("segredo"), EventError);
    // After the failure, nothing is left under the key's own name.
    EXPECT_FALSE(QFile::exists(other.filePath("senhas.key")));
}
