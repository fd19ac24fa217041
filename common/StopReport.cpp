/*
 * Prints each recorded failure. A nonzero status passes through; zero becomes FailedStatus once
 * any failure was recorded.
 */
#include "StopReport.h"

#include <cstdio>

int StopReport::finish(int status) const
{
    for (const QString& failure : failures_)
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
    std::fflush(stderr);
    if (clean() || status != 0)
        return status;
    return FailedStatus;
}
