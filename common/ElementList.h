#pragma once

#include "ElementKind.h"

#include <QString>
#include <QStringList>

// The index of one kind of element for the content editor: one element name per line, without
// ".txt", in alphabetical order with letter case ignored.
class ElementList {
public:
    // "posições.txt", "ações.txt" or "objetos.txt".
    static QString fileName(ElementKind kind);

    ElementList() = default;
    explicit ElementList(QStringList names) : names_(std::move(names)) {}

    struct ReadResult;
    // A missing or unreadable list reads as an empty one; found tells the two apart from a list
    // that exists.
    static ReadResult read(const QString& path);

    const QStringList& names() const { return names_; }

    // Whether the list names the element, letter case ignored (element files are found so too).
    bool contains(const QString& name) const;

    // Puts the name in its sorted place. A name that the list already holds letter for letter is not added twice.
    void insertSorted(const QString& name);

    // Writes the whole list, in its order, replacing the file.
    bool write(const QString& path, QString* error = nullptr) const;

    // The list order: letters compared without accents and case ("Ação" sorts as "acao", so before
    // "adega"); ties are broken with case alone ignored, then letter for letter, so that every two
    // names have one order.
    static bool sortsBefore(const QString& a, const QString& b);

private:
    QStringList names_;
};

struct ElementList::ReadResult {
    ElementList list;
    bool found = false;
};
