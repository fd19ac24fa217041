// What the chat view holds: the server's msg, pvt, eml and rgs, paragraph by paragraph with the
// format each was added in, and the chat log file.
#include "ClientCoreFixture.h"

#include <QFile>

namespace {

class Chat : public ClientCoreFixture {
public:
    Chat()
    {
        connectable();
        core->transport().SendToServer("png:");  // the server that is heard
        udp.clear();
    }

    // A paragraph as "colour flags first,further|text"; flags b (bold) and u (underline).
    static QString describe(const ChatParagraph& p)
    {
        return QStringLiteral("%1 %2%3 %4,%5|%6")
            .arg(p.colour, 6, 16, QChar(u'0'))
            .arg(QChar(p.bold ? u'b' : u'-'))
            .arg(QChar(p.underline ? u'u' : u'-'))
            .arg(p.layout.first)
            .arg(p.layout.further)
            .arg(p.text);
    }
    // How often the chat asked for the input line's focus and for its whole-page layout.
    int focused = 0;
    int layouts = 0;
    void countSignals()
    {
        QObject::connect(&core->chatLog(), &ChatLog::chatInputFocused, [this] { ++focused; });
        QObject::connect(&core->chatLog(), &ChatLog::chatLayoutShown, [this] { ++layouts; });
    }

    QStringList shown() const
    {
        QStringList lines;
        for (const ChatParagraph& p : core->chatLog().paragraphs())
            lines << describe(p);
        return lines;
    }
};

}  // namespace

TEST_F(Chat, EachKindOfLineTakesItsColoursAndLayouts)
{
    struct Case {
        QStringList datagrams;
        QStringList paragraphs;
    };
    const Case cases[] = {
        {{"u/#msg:Ana: oi"}, {"000000 -- 3,10|", "000000 bu 3,10|Ana:", "000000 -- 10,0|oi"}},
        {{"u/#msg::> Ana pegou espada."}, {"000000 -- 3,10|", "004040 b- 3,10|> Ana pegou espada."}},
        {{"u/#msg:sem dois pontos"}, {"000000 -- 3,10|", "000000 -- 3,10|sem dois pontos"}},
        {{"u/#msg:"}, {"000000 -- 3,10|", "000000 -- 3,10|"}},
        // The character right after the ":" is skipped.
        {{"u/#msg:a:b"}, {"000000 -- 3,10|", "000000 bu 3,10|a:", "000000 -- 10,0|"}},
        {{"u/#msg:Ana:  dois"}, {"000000 -- 3,10|", "000000 bu 3,10|Ana:", "000000 -- 10,0| dois"}},
        {{"u/#pvt:Mensagem pvt de Ana: oi"},
         {"000000 -- 3,10|", "800000 bu 3,10|Mensagem pvt de Ana:", "800000 -- 10,0|oi"}},
        {{"u/#eml:E-mail de Ana (01/02/2024): olá"},
         {"000000 -- 3,10|", "800000 bu 3,10|E-mail de Ana (01/02/2024):", "800000 -- 10,0|olá"}},
        // A line break inside a text starts a paragraph in the same format, also at the end.
        {{"u/#msg:Ana: um\r\ndois\rtrês\n"},
         {"000000 -- 3,10|", "000000 bu 3,10|Ana:", "000000 -- 10,0|um", "000000 -- 10,0|dois",
          "000000 -- 10,0|três", "000000 -- 10,0|"}},
        // A narration's bold stays for a following line without ":"; its blank line is still teal.
        {{"u/#msg::> x", "u/#msg:oi"},
         {"000000 -- 3,10|", "004040 b- 3,10|> x", "004040 b- 3,10|", "000000 b- 3,10|oi"}},
        // The rules: no blank line before them; the next blank line takes their colour and bold.
        {{"u/#rgs:0\r\nSeja gentil.\r\nNada de spam.", "u/#msg:Ana: oi"},
         {"000080 b- 3,0|Seja gentil.", "000080 b- 3,0|Nada de spam.", "000080 b- 3,10|",
          "000000 bu 3,10|Ana:", "000000 -- 10,0|oi"}},
    };
    for (const Case& c : cases) {
        make();
        connectable();
        core->transport().SendToServer("png:");
        for (const QString& datagram : c.datagrams)
            receive(datagram);
        EXPECT_EQ(shown(), c.paragraphs) << c.datagrams.join(" + ").toStdString();
    }
}

TEST_F(Chat, EveryServerLineFocusesTheInputLineButTheScriptsLineDoesNot)
{
    countSignals();
    for (const char* datagram : {"u/#msg:Ana: oi", "u/#pvt:Mensagem pvt de Ana: x", "u/#eml:E-mail de Ana (1): x",
                                 "u/#rgs:0\r\nregra"})
        receive(datagram);
    EXPECT_EQ(focused, 4);
    core->chatLog().AddChatLine(ChatColours::Black, "Narrador: olá");
    EXPECT_EQ(focused, 4);
    EXPECT_EQ(shown().mid(shown().size() - 2), (QStringList{"000000 bu 3,10|Narrador:", "000000 -- 10,0|olá"}));
}

TEST_F(Chat, AnObjectsDescriptionIsEmphasisedThenTheStyleIsPlainAgain)
{
    countSignals();
    core->chatLog().AddEmphasisedLine(ChatColours::Maroon, "Uma chave: de ferro");
    receive("u/#msg::> Ana chegou.");
    core->chatLog().AddChatLine(ChatColours::Black, "sem nome");
    EXPECT_EQ(shown(), (QStringList{"000000 -- 3,10|", "800000 bu 3,10|Uma chave: de ferro", "800000 -- 3,10|",
                                    "004040 b- 3,10|> Ana chegou.", "004040 b- 3,10|",
                                    "000000 b- 3,10|sem nome"}));
    EXPECT_EQ(focused, 1);
}

TEST_F(Chat, RulesOfOneLineAreRefusedButKeptInRegras)
{
    receive("u/#rgs:1");
    EXPECT_TRUE(core->chatLog().paragraphs().isEmpty());
    EXPECT_EQ(core->status().text(), "Erro no arquivo de regras");
    EXPECT_EQ(sounds.calls, QStringList{"restart 5"});
    EXPECT_EQ(core->regras().text(), "1");
    EXPECT_TRUE(core->chatLog().RulesHeader().isEmpty());
    EXPECT_TRUE(udp.sent.empty());
}

TEST_F(Chat, AHeaderStartingWithOneShowsTheChatOverThePageAndSendsFcPlus)
{
    countSignals();
    receive("u/#rgs:1 boas-vindas\r\nregra um\r\nregra dois\r\n");
    EXPECT_EQ(shown(), (QStringList{"000080 b- 3,0|regra um", "000080 b- 3,0|regra dois"}));
    EXPECT_EQ(core->chatLog().RulesHeader(), "1 boas-vindas");
    EXPECT_EQ(core->regras().line(2), "regra dois");
    EXPECT_EQ(core->regras().line(9), "");
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(sentMessages(), QStringList{"fc+"});
}

TEST_F(Chat, AnEmptyHeaderShowsTheRulesAndKeepsTheLayout)
{
    countSignals();
    receive("u/#rgs:\r\nregra");
    EXPECT_EQ(shown(), QStringList{"000080 b- 3,0|regra"});
    EXPECT_EQ(layouts, 0);
    EXPECT_TRUE(udp.sent.empty());
}

TEST_F(Chat, TheLogFileHoldsEachParagraphAndReplacesTheOldOne)
{
    const QString path = dir.filePath("chat.txt");
    core->chatLog().saveTo(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray());  // an empty view: an empty file
    file.close();

    receive("u/#msg:Ana: olá");
    receive("u/#msg::> Ana pegou espada.");
    core->chatLog().saveTo(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\r\nAna:\r\nol\xE1\r\n\r\n> Ana pegou espada.\r\n"));
    EXPECT_EQ(core->status().text(), "Log do chat gravado!");
}

TEST_F(Chat, AScriptsLineReachesTheChatLogWithoutAWindow)
{
    countSignals();
    receive("u/#aco:*mestre\r\n msg \"Farol: a luz gira\"\r\n");
    EXPECT_EQ(focused, 0);
    EXPECT_EQ(core->chatLog().lines().mid(core->chatLog().lines().size() - 2),
              (QStringList{"Farol:", "a luz gira"}));
}

TEST_F(Chat, PastItsSizeTheChatKeepsTheNewestLinesAndSavesThose)
{
    // Lines of 2,000 bytes, each named after its number, well past the bound's size.
    const auto name = [](int i) { return QStringLiteral("j%1").arg(i); };
    const auto text = [](int i) { return QString(1990, QChar(u'a' + i % 26)); };
    const int lines = int(InputLimits::ChatBytes / 2000) + 500;
    for (int i = 0; i < lines; ++i)
        core->chatLog().handleMsg(name(i) + ": " + text(i));

    const ChatLog& log = core->chatLog();
    EXPECT_LE(log.bytes(), InputLimits::ChatBytes);
    EXPECT_GE(log.bytes(), InputLimits::ChatBytes - InputLimits::ChatBytes / 8 - 2000);
    // The paragraphs kept are the last ones received, blank line, name and text each, in order.
    const QStringList kept = log.lines();
    const qsizetype lineOf0 = lines - (kept.size() + 2) / 3;
    qsizetype bytes = 0;
    for (qsizetype k = 0; k < kept.size(); ++k) {
        const qsizetype at = k + (3 - kept.size() % 3) % 3;  // its place in the lines' triples
        const int i = int(lineOf0 + at / 3);
        const QString expected = at % 3 == 0 ? QString() : at % 3 == 1 ? name(i) + u':' : text(i);
        ASSERT_EQ(kept[k], expected) << k;
        bytes += kept[k].size() + 2;
    }
    EXPECT_EQ(kept.last(), text(lines - 1));
    EXPECT_EQ(log.bytes(), bytes);

    // The saved log is what the view keeps.
    const QString path = dir.filePath("chat.txt");
    core->chatLog().saveTo(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_EQ(saved.size(), bytes);
    EXPECT_EQ(saved, TextCodec::encode(kept.join("\r\n") + "\r\n"));
}

TEST_F(Chat, PastItsParagraphsTheChatKeepsTheNewest)
{
    // Each line is a name and as many line breaks as a datagram holds: two thousand paragraphs.
    const QString breaks(2030, u'\r');
    const int lines = int(InputLimits::ChatParagraphs / 2000) + 20;
    for (int i = 0; i < lines; ++i)
        receive(QStringLiteral("u/#msg:n%1").arg(i) + breaks);

    const QList<ChatParagraph>& kept = core->chatLog().paragraphs();
    EXPECT_LE(kept.size(), InputLimits::ChatParagraphs);
    EXPECT_GE(kept.size(), InputLimits::ChatParagraphs - InputLimits::ChatParagraphs / 8);
    QStringList names;
    for (const ChatParagraph& p : kept) {
        if (!p.text.isEmpty())
            names << p.text;
    }
    ASSERT_FALSE(names.isEmpty());
    const int first = names.first().mid(1).toInt();
    for (qsizetype k = 0; k < names.size(); ++k)
        ASSERT_EQ(names[k], QStringLiteral("n%1").arg(first + k));
    EXPECT_EQ(names.last(), QStringLiteral("n%1").arg(lines - 1));
    EXPECT_EQ(kept.last().text, "");  // the newest line whole, to its last line break
    EXPECT_EQ(kept[kept.size() - breaks.size() - 1].text, names.last());
}

TEST_F(Chat, ADayOfPlayIsKeptWhole)
{
    // A busy day: a line of 60 bytes every second.
    const int lines = 24 * 60 * 60;
    const QString text(50, u'x');
    for (int i = 0; i < lines; ++i)
        core->chatLog().handleMsg(QStringLiteral("jogador%1: ").arg(i % 10) + text);
    EXPECT_EQ(core->chatLog().paragraphs().size(), 3 * lines);
    EXPECT_EQ(core->chatLog().paragraphs()[1].text, "jogador0:");
    EXPECT_EQ(core->chatLog().bytes(), qsizetype(lines) * (2 + 11 + 52));
}
