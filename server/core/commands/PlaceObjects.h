#pragma once

#include "PositionFile.h"

#include <QString>

#include <optional>

class ElementFiles;

// The places into which players drop objects and from which they take them.
namespace PlaceObjects {

// A place that keeps the ElementName rule and that the positions list names (so a player never
// writes into an action or an object), whose file can be read and has its objects line; nullopt
// otherwise.
std::optional<PositionFile> read(const ElementFiles& elements, const QString& place);

// Writes the place back; throws WriteError when it cannot be written.
void write(const ElementFiles& elements, const QString& place, const PositionFile& position);

// The text of the place as pos carries it.
QString text(const PositionFile& position);

}  // namespace PlaceObjects
