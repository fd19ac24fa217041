// A position's link lines, one per input line: both readings of a line (the editor's by columns,
// the client's by blanks), the editor's rectangle and the coordinates it writes back.
#include "FuzzInput.h"
#include "HotAreaRectangle.h"
#include "LineFile.h"
#include "LinkLine.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QString& line : LineFile::splitLines(FuzzInput::text(data, size))) {
        const LinkLine::EditorReading editor = LinkLine::readEditor(line);
        const LinkLine::ClientFields fields = LinkLine::splitClient(line);
        (void)fields;
        if (editor.rectangle) {
            const LinkLine::EditorReading::Rectangle& r = *editor.rectangle;
            (void)LinkLine::rewriteCoordinates(line, r.left, r.top, r.right - r.left, r.bottom - r.top);
        }
        if (std::optional<HotAreaRectangle> area = HotAreaRectangle::fromLinkLine(line)) {
            // Whatever the line held, what the editor shows and writes back lies inside the scene.
            area->move(line.size(), -line.size());
            area->resize(-line.size(), line.size());
            const bool inside = area->left() >= 0 && area->top() >= 0 &&
                                area->left() + area->width() <= HotAreaRectangle::SceneWidth - 1 &&
                                area->top() + area->height() <= HotAreaRectangle::SceneHeight - 1;
            if (!inside)
                std::abort();
            (void)area->rewrite(line);
        }
    }
    return 0;
}
