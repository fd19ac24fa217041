#pragma once

#include <QString>
#include <QStringList>

// lsj: nicks, each followed by CR LF; empty when there are none.
struct LsjPayload {
    QStringList nicks;

    bool operator==(const LsjPayload&) const = default;

    // As many whole nicks as fit in one lsj datagram, in order.
    QString encode() const;
    // The payload's lines, cut at CR LF, LF or CR.
    static LsjPayload decode(const QString& payload);
};
