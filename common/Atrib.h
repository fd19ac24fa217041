#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <array>

// A player's attribute text, Atrib: eight fields separated by ":": the photo name (PhotoName,
// without extension), the permission mask, then the six PlayerAttributes as decimal texts.
struct Atrib {
    static constexpr int PhotoField = 0;
    static constexpr int MaskField = 1;
    // A PlayerAttribute's field number is also the digit by which att names it.
    static constexpr int FirstAttributeField = 2;
    static constexpr int AttributeCount = 6;
    static constexpr int FieldCount = FirstAttributeField + AttributeCount;
    static constexpr std::array<QStringView, AttributeCount> AttributeNames{
        u"energia", u"força", u"dinheiro", u"sorte", u"defesa", u"poder"};

    static constexpr QLatin1StringView NewPlayerAtrib{":----------:0:0:0:0:0:0"};
    static constexpr QLatin1StringView MainMasterAtrib{":**********:0:0:0:0:0:0"};

    QString photo;
    QString mask;
    std::array<QString, AttributeCount> attributes;

    bool operator==(const Atrib&) const = default;

    // photo ":" mask ":" and the six attributes, each but the last followed by ":".
    QString encode() const;

    // As the client reads an Atrib it received: the text with ":" appended, cut at every ":".
    // Fields the text does not reach are empty; fields after the eighth are dropped.
    static Atrib decode(const QString& text);

    // PhotoName as the server reads it for who: the text before the first ":", empty when the
    // text holds none.
    static QString photoName(const QString& text);
};
