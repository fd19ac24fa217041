#pragma once

#include "ElementFiles.h"
#include "ElementKind.h"
#include "ElementList.h"
#include "LinkLine.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct ServerSettings;

// What the content editor does to the element lists and files, without widgets: the category
// and its list, opening, saving and creating elements, and the readings of a position's lines
// that the editor shows. Element and picture names are found as every reader of element files
// finds them (ElementFiles). Every failure is told on the status line.
class ElementEditing {
public:
    using StatusSink = std::function<void(const QString&)>;

    // programDir: ProgramDir, ending with "/". The settings give the author of new elements.
    ElementEditing(QString programDir, const ServerSettings& settings, StatusSink status);

    ElementKind EditorCategory = ElementKind::Position;

    // The category's list as the editor shows it: in list order, whatever the file's order.
    const QStringList& names() const { return list_.names(); }

    // Start-up: the positions list, silently empty when it is missing.
    void loadStartList();
    // A category button: that category and its list; a list that cannot be read is told.
    void switchCategory(ElementKind kind);

    // The element's lines; nullopt, told, when its file cannot be read.
    std::optional<QStringList> open(const QString& name) const;

    // The path of a picture that a line names; empty when there is no such file.
    QString picturePath(const QString& fileName) const;

    // The save button: the text, one line each, under the name as typed, replacing the file that
    // name finds. false, told, when nothing was written (a name of the server's own files, a
    // file that cannot be written). A text too long to reach the players is written and told.
    bool save(const QString& name, const QStringList& lines);

    // The create button, first half: the new element of the category, or nullopt, told, when the
    // name is empty, is one of the server's own files or names a file that exists.
    std::optional<QStringList> newElement(const QString& name) const;
    // Second half: the element is written, then its name put into the list and the list written.
    // false, told, when the element could not be written (the list is then left alone). A list
    // that exists but could not be read is never written over.
    bool writeNewElement(const QString& name, const QStringList& lines);

    // Label6 for a link line: "Tipo de link: " and the link type's name.
    static QString linkTypeText(const LinkLine::EditorReading& reading);
    // Whether the text, as the server sends it (each line followed by CR LF), fits in one reply.
    static bool reachesPlayers(const QStringList& lines);
    // "posições", "ações", "objetos": the kind's word, as its list file names it.
    static QString kindWord(ElementKind kind);

private:
    void loadList(ElementKind kind, bool tellMissing);
    QString listPath() const;

    ElementFiles files_;
    const ServerSettings& settings_;
    StatusSink status_;
    ElementList list_;
    // False for a list file that exists but could not be read: writing it would lose its names.
    bool listWritable_ = true;
};
