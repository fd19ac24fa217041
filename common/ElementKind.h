#pragma once

#include <QLatin1StringView>
#include <QString>

// The three kinds of game element. Nothing inside an element file says its kind: it comes from how
// the file is used, or from the element list that names it.
enum class ElementKind { Position, Action, Object };

namespace ElementFile {

inline constexpr QLatin1StringView Suffix{".txt"};

// An element named "praça" lives in the file "praça.txt".
inline QString fileName(const QString& name)
{
    return name + Suffix;
}

}  // namespace ElementFile
