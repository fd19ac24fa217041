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
