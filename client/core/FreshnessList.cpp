#include "FreshnessList.h"

#include "IntegerText.h"
#include "LineFile.h"

void FreshnessList::replace(const QString& text)
{
    lines_ = LineFile::splitLines(text);
}

FreshnessList::Verdict FreshnessList::check(const QString& name, qint32 packedTime) const
{
    bool listed = false;
    for (qsizetype k = 0; 2 * k < lines_.size(); ++k) {
        if (lines_[2 * k] != name)
            continue;
        listed = true;
        // A line beyond the end reads as empty, which is no number.
        if (IntegerText::decimal(lines_.value(2 * k + 1)) <= packedTime)
            return Verdict::Fresh;
    }
    return listed ? Verdict::Stale : Verdict::Unlisted;
}
