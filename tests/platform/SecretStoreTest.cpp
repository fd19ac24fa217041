#include "SodiumSecretStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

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
