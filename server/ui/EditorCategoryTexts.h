#pragma once

#include "ElementKind.h"

#include <QString>
#include <QStringList>

// The texts that the content editor's category sets: the category's name after "Categoria:", the
// create button's label and the labels beside the first ten lines of the element text.
struct EditorCategoryTexts {
    static constexpr int LineLabelCount = 10;

    QString Lb16;
    QString Label19;
    QStringList lineLabels;   // Label20 to Label29
    bool showsLinks = false;  // "Criar link:" and its button

    static EditorCategoryTexts of(ElementKind kind);
};
