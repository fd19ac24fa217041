#include "RegistryBackup.h"

#include "EventError.h"
#include "LineFile.h"
#include "OperatorSink.h"

RegistryBackup::RegistryBackup(QString programDir, OperatorSink& sink)
    : programDir_(std::move(programDir)), sink_(sink)
{
}

QString RegistryBackup::path(const QString& dayStamp) const
{
    return programDir_ + QStringLiteral("cad ") + dayStamp + QStringLiteral(".txt");
}

void RegistryBackup::write(const QString& dayStamp, const QStringList& lines) const
{
    LineFile::writeOrThrow(path(dayStamp), lines, LineFile::Access::OwnerOnly);
}

void RegistryBackup::writeAtRollOver(const QString& dayStamp, const QStringList& lines)
{
    try {
        write(dayStamp, lines);
    } catch (const EventError& error) {
        const QString file = path(dayStamp);
        if (!reported_.contains(file)) {
            reported_.insert(file);
            sink_.showError(error.text());
        }
    }
}
