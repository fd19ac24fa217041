#pragma once

#include "ElementKind.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

// What the content editor writes for a new element; nick is the server's own nick, the author.
namespace ElementTemplate {

// The first link of a new position leads to an action, a link added later to a position.
inline constexpr QLatin1StringView FirstLink{"000 000 010 010 0 1 ir-para"};
inline constexpr QLatin1StringView AddedLink{"000 000 010 010 0 2 ir-para"};

QStringList position(const QString& nick);
QStringList action(const QString& nick);
QStringList object(const QString& nick);
QStringList forKind(ElementKind kind, const QString& nick);

}  // namespace ElementTemplate
