#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

// "regras.inf": a header line, then the rules every player receives on entering the game.
class RulesText {
public:
    static constexpr QLatin1StringView FileName{"regras.inf"};

    explicit RulesText(QStringList lines) : lines_(std::move(lines)) {}

    // The client refuses rules of fewer than two lines.
    bool isComplete() const { return lines_.size() >= 2; }

    QString header() const { return lines_.value(0); }

    // A header that begins with "1" switches the client to its chat layout; an empty one does not.
    bool switchesToChatLayout() const { return header().startsWith(u'1'); }

    QStringList rules() const { return lines_.mid(1); }

private:
    QStringList lines_;
};
