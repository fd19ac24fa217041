// The dispatch table's typed registration: one decode per message, the value handed over, and a
// text that does not decode handled as its code says.
#include "DispatchTable.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A payload of two fields around a ",", counting its decodes; no "," does not decode.
struct PairPayload {
    static inline int decodes = 0;
    QString first;
    QString second;

    static std::optional<PairPayload> decode(const QString& text)
    {
        ++decodes;
        const qsizetype comma = text.indexOf(u',');
        if (comma < 0)
            return std::nullopt;
        return PairPayload{text.left(comma), text.mid(comma + 1)};
    }
};

// A payload whose decoder reads every text.
struct WholePayload {
    QString text;
    static WholePayload decode(const QString& text) { return WholePayload{text.toUpper()}; }
};

// A message that carries its payload text beside other facts, as the server's requests do.
struct Request {
    int row = 0;
    QString arguments;
};
const QString& payloadText(const Request& request)
{
    return request.arguments;
}

const std::array<QLatin1StringView, 3> Codes{QLatin1StringView("um"), QLatin1StringView("dois"),
                                             QLatin1StringView("tres")};

template <typename Message>
void dispatch(const DispatchTable<Message, 3>& table, QLatin1StringView code, const Message& message)
{
    if (const auto* handler = table.find(code))
        (*handler)(message);
}

}  // namespace

TEST(DispatchTable, DecodesOncePerMessageAndHandsTheValueOver)
{
    DispatchTable<QString, 3> table(Codes);
    QStringList seen;
    PairPayload::decodes = 0;
    ASSERT_TRUE(table.registerHandler<PairPayload>(
        QLatin1StringView("um"), [&](const PairPayload& pair) { seen << pair.first + "/" + pair.second; }));
    dispatch(table, QLatin1StringView("um"), QStringLiteral("a,b,c"));
    EXPECT_EQ(PairPayload::decodes, 1);
    EXPECT_EQ(seen, QStringList{"a/b,c"});

    // A handler that takes the message too gets it first; a decoder that reads every text gives
    // its value whole.
    ASSERT_TRUE(table.registerHandler<WholePayload>(
        QLatin1StringView("dois"),
        [&](const QString& text, const WholePayload& whole) { seen << text + "=" + whole.text; }));
    dispatch(table, QLatin1StringView("dois"), QStringLiteral("xy"));
    EXPECT_EQ(seen.last(), "xy=XY");

    // A code registered without a type takes its text as it came.
    ASSERT_TRUE(table.registerHandler(QLatin1StringView("tres"), [&](const QString& text) { seen << text; }));
    dispatch(table, QLatin1StringView("tres"), QStringLiteral("a,b"));
    EXPECT_EQ(seen.last(), "a,b");
    EXPECT_EQ(PairPayload::decodes, 1);

    EXPECT_FALSE(table.registerHandler<PairPayload>(QLatin1StringView("quatro"), [](const PairPayload&) {}));
}

TEST(DispatchTable, ATextThatDoesNotDecodeRunsOnlyWhatItsCodeSays)
{
    DispatchTable<Request, 3> table(Codes);
    QStringList seen;
    PairPayload::decodes = 0;
    table.registerHandler<PairPayload>(
        QLatin1StringView("um"),
        [&](const Request& request, const PairPayload& pair) {
            seen << QString::number(request.row) + pair.first;
        },
        [&](const Request& request) {
            seen << "undecodable " + QString::number(request.row) + request.arguments;
        });
    table.registerHandler<PairPayload>(QLatin1StringView("dois"),
                                       [&](const PairPayload& pair) { seen << pair.second; });

    dispatch(table, QLatin1StringView("um"), Request{7, QStringLiteral("sem virgula")});
    dispatch(table, QLatin1StringView("dois"), Request{8, QStringLiteral("sem virgula")});
    EXPECT_EQ(seen, QStringList{"undecodable 7sem virgula"});
    dispatch(table, QLatin1StringView("um"), Request{9, QStringLiteral("a,b")});
    dispatch(table, QLatin1StringView("dois"), Request{9, QStringLiteral("a,b")});
    EXPECT_EQ(seen, (QStringList{"undecodable 7sem virgula", "9a", "b"}));
    EXPECT_EQ(PairPayload::decodes, 4);
}
