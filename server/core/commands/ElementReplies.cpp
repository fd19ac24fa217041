/*
 * Wraps element reading and sending around a CommandContext reference. read checks the name rule
 * and then reads through the context's element files. send checks the frame against the datagram
 * limit before handing it to SendToPlayer. An element that does not fit goes nowhere:
 * refuseTooLarge reports its name and size on the operator's status line and sends the asker a
 * short status message.
 */
#include "ElementReplies.h"

#include "CommandContext.h"
#include "ElementFiles.h"
#include "ElementName.h"
#include "ElementReply.h"
#include "Frames.h"
#include "GameMessage.h"
#include "OperatorSink.h"

std::optional<QString> ElementReplies::read(const QString& name) const
{
    if (!ElementName::allows(name))
        return std::nullopt;
    return context_.elements().readText(name);
}

QString ElementReplies::tooLargeAnswer()
{
    return GameMessage::status(QStringLiteral("Elemento grande demais para enviar!"));
}

void ElementReplies::refuseTooLarge(const QString& name, qsizetype frameSize,
                                    const QString& askerAddress) const
{
    // The status line, not the error box: a player can ask for the element again and again.
    context_.sink().showStatus(QStringLiteral("Elemento grande demais para um datagrama: ") + name +
                               QStringLiteral(" (") + QString::number(frameSize) + QStringLiteral(" de ") +
                               QString::number(Frames::DatagramLimit) + QStringLiteral(" bytes)."));
    // The asker's address can differ from the address the element was meant for, so the refusal
    // goes to whoever asked.
    context_.SendToPlayer(askerAddress, tooLargeAnswer());
}

bool ElementReplies::send(const QString& address, QLatin1StringView code, const QString& name,
                          const QString& text, const QString& askerAddress) const
{
    // The size is measured on the code and the raw text, and the text is wrapped by ElementReply
    // only once the check passes.
    if (!Frames::fits(code, text)) {
        refuseTooLarge(name, Frames::serverFrameSize(code, text.size()), askerAddress);
        return false;
    }
    return context_.SendToPlayer(address, GameMessage::of(code, ElementReply{text}.encode()));
}
