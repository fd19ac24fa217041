// E-book index files (the manuals, the workshop, the news): any text gives an outline whose lines
// keep the level rule, whose pages stay within their limit, and which stops at the first line
// that breaks the rule.
#include "FuzzInput.h"
#include "IndexLine.h"
#include "LineFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = LineFile::splitLines(FuzzInput::text(data, size));
    const IndexLine::Index index = IndexLine::readIndex(lines);
    if (index.lines.size() > lines.size())
        std::abort();
    if (index.brokenLine != 0 && index.brokenLine != index.lines.size() + 1)
        std::abort();
    int level = -1;
    for (const IndexLine& line : index.lines) {
        if (line.level > level + 1 || line.page.size() > IndexLine::PageLimit || (!line.hasPage && !line.page.isEmpty()))
            std::abort();
        level = line.level;
    }
    return 0;
}
