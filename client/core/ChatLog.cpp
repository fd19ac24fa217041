#include "ChatLog.h"

#include "ChatLine.h"
#include "ElementReply.h"
#include "GameMessage.h"
#include "LineFile.h"
#include "MessageCode.h"
#include "Narration.h"
#include "RulesText.h"
#include "ServerLink.h"
#include "Sons.h"
#include "StatusSink.h"
#include "TextHolder.h"

#include <algorithm>

namespace {

// Each line break (CR LF, LF or CR) starts a new paragraph, also at the end of the text; an empty
// text is one empty paragraph.
QStringList paragraphTexts(const QString& text)
{
    QStringList texts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        texts.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    texts.append(text.mid(start));
    return texts;
}

qsizetype savedSize(const ChatParagraph& paragraph)
{
    return paragraph.text.size() + 2;  // one byte a character in Windows-1252, and CR LF
}

}  // namespace

ChatLog::ChatLog(TextHolder& regras, ServerLink& link, StatusSink& status, ChatBounds bounds, QObject* parent)
    : QObject(parent), regras_(regras), link_(link), status_(status), bounds_(bounds)
{
}

void ChatLog::addParagraph(const QString& text)
{
    ChatParagraph paragraph = insertion_;
    paragraph.text = text;
    bytes_ += savedSize(paragraph);
    paragraphs_.append(std::move(paragraph));
}

qsizetype ChatLog::trim()
{
    if (paragraphs_.size() <= bounds_.paragraphs && bytes_ <= bounds_.bytes)
        return 0;
    // An eighth of the bound leaves at once: the view lays its whole text out again at each
    // removal, which a removal at every line would do a thousand times over.
    const qsizetype keptParagraphs = bounds_.paragraphs - bounds_.paragraphs / 8;
    const qsizetype keptBytes = bounds_.bytes - bounds_.bytes / 8;
    qsizetype count = 0;
    while (count < paragraphs_.size() && (paragraphs_.size() - count > keptParagraphs || bytes_ > keptBytes))
        bytes_ -= savedSize(paragraphs_[count++]);
    // From the front of a list only its start moves: no copy of what stays.
    paragraphs_.remove(0, count);
    return count;
}

void ChatLog::publish()
{
    const qsizetype dropped = trim();
    const qsizetype shownDropped = std::min(dropped, published_);
    published_ -= shownDropped;
    if (shownDropped > 0)
        emit paragraphsDropped(shownDropped);
    if (published_ == paragraphs_.size())
        return;
    const qsizetype first = published_;
    published_ = paragraphs_.size();
    emit paragraphsAdded(first);
}

void ChatLog::addParagraphs(const QString& text)
{
    for (const QString& part : paragraphTexts(text))
        addParagraph(part);
}

void ChatLog::setStyle(bool bold, bool underline)
{
    insertion_.bold = bold;
    insertion_.underline = underline;
}

void ChatLog::AddChatLine(ChatColour colour, const QString& text)
{
    addParagraph(QString());
    insertion_.colour = colour;
    const std::optional<ChatLine> line = ChatLine::decode(text);
    if (!line) {
        addParagraphs(text);
        publish();
        return;
    }
    // The name keeps its ":"; the character after it (a blank in every chat line) is skipped.
    setStyle(true, true);
    addParagraphs(line->name + u':');
    setStyle(false, false);
    insertion_.layout = ParagraphLayouts::ChatText;
    addParagraphs(line->text);
    insertion_.layout = ParagraphLayouts::Standing;
    publish();
}

void ChatLog::AddEmphasisedLine(ChatColour colour, const QString& text)
{
    addParagraph(QString());
    insertion_.colour = colour;
    setStyle(true, true);
    addParagraphs(text);
    setStyle(false, false);
    publish();
}

void ChatLog::handleMsg(const QString& payload)
{
    if (const std::optional<Narration> narration = Narration::decode(payload)) {
        addParagraph(QString());
        insertion_.colour = ChatColours::DarkTeal;
        setStyle(true, false);
        addParagraphs(narration->text);
        publish();
    } else {
        AddChatLine(ChatColours::Black, payload);
    }
    emit chatInputFocused();
}

void ChatLog::handlePvt(const QString& payload)
{
    AddChatLine(ChatColours::Maroon, payload);
    emit chatInputFocused();
}

void ChatLog::handleEml(const QString& payload)
{
    handlePvt(payload);
}

void ChatLog::handleRgs(const ElementReply& reply)
{
    regras_.setText(reply.text);
    const RulesText rules(regras_.lines());
    if (!rules.isComplete()) {
        status_.ShowStatus(Sons::Erro, QStringLiteral("Erro no arquivo de regras"));
        return;
    }
    rulesHeader_ = rules.header();
    insertion_.colour = ChatColours::Navy;
    setStyle(true, false);
    insertion_.layout = ParagraphLayouts::Rules;
    for (const QString& line : rules.rules())
        addParagraph(line);
    insertion_.layout = ParagraphLayouts::Standing;
    publish();
    emit chatInputFocused();
    if (rules.switchesToChatLayout()) {
        emit chatLayoutShown();
        link_.SendToServer(GameMessage::bare(MessageCode::FcPlus));
    }
}

QStringList ChatLog::lines() const
{
    QStringList texts;
    texts.reserve(paragraphs_.size());
    for (const ChatParagraph& paragraph : paragraphs_)
        texts.append(paragraph.text);
    return texts;
}

void ChatLog::saveTo(const QString& path)
{
    // Private messages and mail are among the lines: the file is the player's alone.
    LineFile::writeOrThrow(path, lines(), LineFile::Access::OwnerOnly);
    status_.ShowStatus(Sons::Erro, QStringLiteral("Log do chat gravado!"));
}

#include "moc_ChatLog.cpp"
