#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class OperatorSink;

// A copy of the registry file, with the very lines that the last SaveRegistry wrote, saved as
// ProgramDir + "cad " + DayStamp + ".txt", readable by its owner only (it holds passwords). A second
// backup on the same day replaces the first.
class RegistryBackup {
public:
    RegistryBackup(QString programDir, OperatorSink& sink);

    QString path(const QString& dayStamp) const;

    // The operator's backup button: throws EventError when the file cannot be written.
    void write(const QString& dayStamp, const QStringList& lines) const;

    // The day roll-over: a failure never stops the server; the operator is told once per file.
    void writeAtRollOver(const QString& dayStamp, const QStringList& lines);

    // Forgets which failures were told, so that each is told again.
    void forgetReports() { reported_.clear(); }

private:
    QString programDir_;
    OperatorSink& sink_;
    QSet<QString> reported_;
};
