#pragma once

#include <QSet>
#include <QString>

class OperatorSink;

// A copy of the registry file, with the very bytes that a checkpoint writes to cadastro.txt,
// saved as ProgramDir + "cad " + DayStamp + ".txt", readable by its owner only (it holds
// passwords). The checkpoint of the day change and that of the backup button write it; a second
// backup on the same day replaces the first.
class RegistryBackup {
public:
    RegistryBackup(QString programDir, OperatorSink& sink);

    QString path(const QString& dayStamp) const;

    // A backup that could not be written. The operator's own (the backup button) is told each
    // time; the day change's never stops the server and is told once per file.
    void failed(const QString& path, const QString& error, bool operatorAsked);

    // Forgets which failures were told, so that each is told again.
    void forgetReports() { reported_.clear(); }

private:
    QString programDir_;
    OperatorSink& sink_;
    QSet<QString> reported_;
};
