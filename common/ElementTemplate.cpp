/*
 * Builds the lines the editor writes for a new element of each kind, each holding an author line
 * that makes the given nick the owner.
 */
#include "ElementTemplate.h"

#include "AuthorLine.h"

namespace ElementTemplate {

QStringList position(const QString& nick)
{
    // A position's author line is its fourth line, just before its first link.
    return {QStringLiteral("[tela]"), QStringLiteral("[objetos]"), QStringLiteral("[ação inicial]"),
            AuthorLine::forNick(nick), FirstLink};
}

QStringList action(const QString& nick)
{
    // An action opens with its author line and ends with a line of 29 "=" characters.
    return {AuthorLine::forNick(nick), QStringLiteral("[Comentário]"), QString(29, u'=')};
}

QStringList object(const QString& nick)
{
    // The author line is the ninth of an object's ten lines.
    return {QStringLiteral("[imagem]"), QStringLiteral("[descrição]"), QStringLiteral("[ação]"),
            QStringLiteral("0"),        QStringLiteral("[ação]"),      QStringLiteral("[objetos]"),
            QStringLiteral("[]"),       QStringLiteral("[]"),          AuthorLine::forNick(nick),
            QStringLiteral("[nome]")};
}

QStringList forKind(ElementKind kind, const QString& nick)
{
    switch (kind) {
    case ElementKind::Position:
        return position(nick);
    case ElementKind::Action:
        return action(nick);
    case ElementKind::Object:
        return object(nick);
    }
    // Reached only for a value outside the three kinds, giving an empty list.
    return {};
}

}  // namespace ElementTemplate
