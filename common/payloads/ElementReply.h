#pragma once

#include <QString>
#include <QStringList>

// The file texts that answer for an element (pos, mov, aco, txa, obj, obp, tla) and the rules
// (rgs): the whole file, CR LF between lines; a file the system wrote ends every line with CR LF.
struct ElementReply {
    QString text;

    bool operator==(const ElementReply&) const = default;

    // Lines joined, each followed by CR LF, as the system writes its files.
    static ElementReply ofLines(const QStringList& lines);

    QString encode() const { return text; }
    static ElementReply decode(const QString& payload) { return ElementReply{payload}; }

    // The text's lines, cut at CR LF, LF or CR; a break after the last line adds no empty line.
    QStringList lines() const;
};
