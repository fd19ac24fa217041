/*
 * Reads and writes the position files that players drop objects into, and renders their text for
 * the pos reply. read applies four gates in turn (the name rule, presence in the positions list, a
 * readable file, an objects line), and any failure gives nullopt.
 */
#include "PlaceObjects.h"

#include "ElementFiles.h"
#include "ElementKind.h"
#include "ElementList.h"
#include "ElementName.h"
#include "ElementReply.h"

namespace PlaceObjects {

std::optional<PositionFile> read(const ElementFiles& elements, const QString& place)
{
    if (!ElementName::allows(place))
        return std::nullopt;
    const ElementList::ReadResult positions =
        ElementList::read(elements.programDir() + ElementList::fileName(ElementKind::Position));
    if (!positions.list.contains(place))
        return std::nullopt;
    std::optional<QStringList> lines = elements.readLines(place);
    if (!lines)
        return std::nullopt;
    PositionFile position(std::move(*lines));
    if (!position.hasObjectsLine())
        return std::nullopt;
    return position;
}

void write(const ElementFiles& elements, const QString& place, const PositionFile& position)
{
    elements.writeLines(place, position.lines());
}

QString text(const PositionFile& position)
{
    return ElementReply::ofLines(position.lines()).encode();
}

}  // namespace PlaceObjects
