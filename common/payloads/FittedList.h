#pragma once

#include <QLatin1StringView>
#include <QString>

// A list payload of whole entries within one datagram: an entry that would not fit is left out
// and the later ones are still tried, so one very long entry hides nobody after it.
class FittedList {
public:
    // code: the message the list travels in; terminator: what closes the list, always sent.
    explicit FittedList(QLatin1StringView code, QLatin1StringView terminator = {});

    void add(const QString& entry);

    // The entries that fit, then the terminator.
    QString finish() const { return text_ + terminator_; }

private:
    QString text_;
    QLatin1StringView terminator_;
    qsizetype room_;
};
