#pragma once

#include <QString>

// The hot area under the mouse after the last move over the scene. Kind and cursor code start
// again at 0 with every move; the target keeps its value until another area matches.
struct HotLink {
    int kind = 0;        // the LinkType: 1 action, 2 position, anything else does nothing
    int cursorCode = 0;  // 0 to 7 name a cursor; any other value leaves the cursor as it is
    QString target;
};
