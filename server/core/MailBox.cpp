/*
 * Stores each player's mail as a text file in the program folder, read and rewritten whole through
 * LineFile. read, write and remove first check that the nick is a plain file name, and hasMail and
 * append go through read. append reads the box, adds its line and writes every line back, so a box
 * that cannot be read throws before any write.
 */
#include "MailBox.h"

#include "EventError.h"
#include "LineFile.h"
#include "WriteError.h"

MailBox::MailBox(QString programDir) : programDir_(std::move(programDir)) {}

bool MailBox::isPlainFileName(const QString& text)
{
    // "." and ".." would name folders rather than a box.
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(".."))
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 32 || c == u'\\' || c == u'/' || c == u':')
            return false;
    }
    return true;
}

QString MailBox::path(const QString& nick) const
{
    return programDir_ + nick + QLatin1String(".eml");
}

QStringList MailBox::read(const QString& nick) const
{
    if (!isPlainFileName(nick))
        return {};
    const LineFile::ReadResult file = LineFile::read(path(nick));
    switch (file.status) {
    case LineFile::ReadStatus::Ok:
        return file.lines;
    case LineFile::ReadStatus::Missing:
        return {};
    case LineFile::ReadStatus::Unreadable:
        break;
    }
    // Only an unreadable box reaches here, because the switch returns for the other two statuses.
    throw EventError(QStringLiteral("Não consegui ler ") + path(nick) + QStringLiteral(": ") + file.error);
}

bool MailBox::hasMail(const QString& nick) const
{
    return !read(nick).isEmpty();
}

void MailBox::append(const QString& nick, const QString& line) const
{
    QStringList lines = read(nick);
    lines.append(line);
    write(nick, lines);
}

void MailBox::write(const QString& nick, const QStringList& lines) const
{
    if (!isPlainFileName(nick))
        throw EventError(QStringLiteral("Nick sem caixa de e-mail (não é um nome de arquivo): ") + nick);
    LineFile::writeOrThrow(path(nick), lines, LineFile::Access::OwnerOnly);
}

void MailBox::remove(const QString& nick) const
{
    // A nick with no box has nothing to delete, so this returns without throwing, unlike write.
    if (!isPlainFileName(nick))
        return;
    // Durable as a write is: a removal that a power cut undid would bring the mail back.
    const LineFile::WriteResult result = LineFile::remove(path(nick));
    if (!result.ok)
        throw WriteError(
            QStringLiteral("Não consegui apagar ") + path(nick) + QStringLiteral(": ") + result.reason,
            result.reason);
}
