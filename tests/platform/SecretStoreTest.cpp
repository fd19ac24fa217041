#include "SodiumSecretStore.h"

#include "ScopedUmask.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <optional>

TEST(SecretStore, ProtectedPasswordsReadBackAndHideTheirText)
{
    QTemporaryDir dir;
    const SodiumSecretStore store(dir.filePath("keys/user.key"));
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
    for (const char* clear : {"", "senha", "@prot1:", "@prot1:nao-base64!", "@prot1:AAAA"})
        EXPECT_EQ(store.unprotect(QString::fromLatin1(clear)), QString::fromLatin1(clear));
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
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const SodiumSecretStore other(dir.filePath("other.key"));
    other.protect("x");  // makes the other key
    EXPECT_EQ(other.unprotect(line), line);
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
    const ScopedUmask open(0);
    SodiumSecretStore(dir.filePath("config/talewyn/senhas.key")).protect("x");
    for (const char* folder : {"config", "config/talewyn"}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(folder)).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
}
