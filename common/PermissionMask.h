#pragma once

#include <QChar>
#include <QLatin1StringView>
#include <QString>

// A player's ten rights, one character each: "*" grants the right, "-" withholds it.
class PermissionMask {
public:
    // Positions in the mask, 1 to 10.
    enum Right : int {
        PermAlterProperties = 1,
        PermAlterObjects,
        PermAlterPlace,
        PermAlterCondition,
        PermCarryFive,
        PermEditObjects,
        PermEditGame,
        PermCreateObject,
        PermCreateAction,
        PermCreatePosition,
    };
    static constexpr int Length = 10;
    static constexpr QChar Granted{u'*'};
    static constexpr QLatin1StringView NoRights{"----------"};
    static constexpr QLatin1StringView AllRights{"**********"};

    PermissionMask() = default;
    explicit PermissionMask(QString text) : text_(std::move(text)) {}

    // The mask inside an Atrib text: the ten characters after its first ":" (the first ten when
    // it holds none), fewer when the text ends sooner.
    static PermissionMask ofAtrib(const QString& atrib);

    // Granted only by "*" at the right's position: any other character, or a position the text
    // does not reach, withholds it.
    bool grants(Right right) const;

    const QString& text() const { return text_; }

private:
    QString text_;
};
