/*
 * Builds backup paths under the program directory and reports failed writes, remembering each path
 * reported so that automatic failures are told only once.
 */
#include "RegistryBackup.h"

#include "OperatorSink.h"

RegistryBackup::RegistryBackup(QString programDir, OperatorSink& sink)
    : programDir_(std::move(programDir)), sink_(sink)
{
}

QString RegistryBackup::path(const QString& dayStamp) const
{
    return programDir_ + QStringLiteral("cad ") + dayStamp + QStringLiteral(".txt");
}

void RegistryBackup::failed(const QString& path, const QString& error, bool operatorAsked)
{
    if (!operatorAsked) {
        if (reported_.contains(path))
            return;
        reported_.insert(path);
    }
    sink_.showError(error);
}
