#pragma once

#include <QString>

// The one way a "mov:" request leaves the client: the scene keeps track of the places asked for.
class PlaceMover {
public:
    virtual ~PlaceMover() = default;

    virtual void RequestMove(const QString& place) = 0;
};
