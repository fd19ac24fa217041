#pragma once

#include <QString>
#include <QStringList>

// The FreshnessList (the hidden text Arqs): lines in pairs, a game file's name, then the oldest
// packed time (PackedTime) a cached copy of it may have. Names are compared exactly. It lives in
// memory only: every start holds the one pair "Arqs", "1", which names no game file.
class FreshnessList {
public:
    enum class Verdict { Unlisted, Fresh, Stale };

    FreshnessList() : lines_{QStringLiteral("Arqs"), QStringLiteral("1")} {}

    // "exc": the list := the payload's lines.
    void replace(const QString& text);

    // Walks the pairs in order: the first pair naming the file whose value is not greater than
    // the copy's time makes it fresh; a listed file that no such pair makes fresh is stale; an
    // unlisted one never expires. A matching pair's value that is no whole number (a missing last
    // line included) throws the conversion error, after the pairs before it were tried.
    Verdict check(const QString& name, qint32 packedTime) const;

    const QStringList& lines() const { return lines_; }

private:
    QStringList lines_;
};
