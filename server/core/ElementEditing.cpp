/*
 * Backs the element editor for one category at a time. loadList sets EditorCategory and reads that
 * category's list file into a sorted ElementList. open and save read and write element files
 * through files_, and newElement checks a new name before returning the category's template.
 * writeNewElement writes the file and inserts the name into the list. Each failure is reported
 * through the status callback and returned as false or nullopt, never as an exception.
 */
#include "ElementEditing.h"

#include "ElementName.h"
#include "ElementTemplate.h"
#include "EventError.h"
#include "Frames.h"
#include "LineFile.h"
#include "MessageCode.h"
#include "ServerSettings.h"
#include "TextCodec.h"

#include <algorithm>

namespace {

// The same text is shown when save or newElement refuses a reserved name.
const QString ReservedNameText = QStringLiteral("Esse nome pertence a um arquivo do servidor!");

QString cannotWriteText(const QString& name)
{
    return QStringLiteral("Não consegui gravar o arquivo: ") + ElementFile::fileName(name);
}

}  // namespace

ElementEditing::ElementEditing(QString programDir, const ServerSettings& settings, StatusSink status)
    : files_(std::move(programDir)), settings_(settings), status_(std::move(status))
{
}

QString ElementEditing::kindWord(ElementKind kind)
{
    // The kind's word is its list file name without the element suffix.
    return ElementList::fileName(kind).chopped(ElementFile::Suffix.size());
}

QString ElementEditing::listPath() const
{
    // The path follows EditorCategory, so it names the list that the last loadList read.
    return files_.programDir() + ElementList::fileName(EditorCategory);
}

void ElementEditing::loadStartList()
{
    // At start the Position list is loaded, and a missing list is not reported.
    loadList(ElementKind::Position, false);
}

void ElementEditing::switchCategory(ElementKind kind)
{
    loadList(kind, true);
}

void ElementEditing::loadList(ElementKind kind, bool tellMissing)
{
    EditorCategory = kind;
    LineFile::ReadResult file = LineFile::read(listPath());
    // A missing list may still be written later; only a list that exists but cannot be read is
    // kept from being overwritten.
    listWritable_ = file.status != LineFile::ReadStatus::Unreadable;
    QStringList names = file.ok() ? std::move(file.lines) : QStringList();
    // The stable sort keeps the file's order among names that sortsBefore ranks equal, and leaves
    // the list sorted for insertSorted.
    std::stable_sort(names.begin(), names.end(), ElementList::sortsBefore);
    list_ = ElementList(std::move(names));
    if (!file.ok() && tellMissing)
        status_(QStringLiteral("Não achei lista de ") + kindWord(kind) + u'!');
}

std::optional<QStringList> ElementEditing::open(const QString& name) const
{
    std::optional<QStringList> lines = files_.readLines(name);
    if (!lines)
        status_(QStringLiteral("Não achei arquivo: ") + ElementFile::fileName(name));
    return lines;
}

QString ElementEditing::picturePath(const QString& fileName) const
{
    return files_.findFile(fileName);
}

bool ElementEditing::save(const QString& name, const QStringList& lines)
{
    // A reserved name is refused before anything is written.
    if (ElementName::isReserved(name)) {
        status_(ReservedNameText);
        return false;
    }
    try {
        files_.writeLines(name, lines);
    } catch (const EventError&) {
        status_(cannotWriteText(name));
        return false;
    }
    // A text too large for players is still saved: the check only adds a warning, and save still
    // returns true.
    if (!reachesPlayers(lines)) {
        status_(QStringLiteral("Atenção: o texto passa de ") +
                QString::number(Frames::payloadRoom(MessageCode::Txa)) +
                QStringLiteral(" bytes e não chega aos jogadores!"));
    }
    return true;
}

std::optional<QStringList> ElementEditing::newElement(const QString& name) const
{
    if (name.isEmpty()) {
        status_(QStringLiteral("Digite o nome do arquivo"));
        return std::nullopt;
    }
    if (ElementName::isReserved(name)) {
        status_(ReservedNameText);
        return std::nullopt;
    }
    // A non-empty result from find means a file with that name already exists, so the name is
    // refused.
    if (!files_.find(name).isEmpty()) {
        status_(QStringLiteral("Já existe um arquivo com esse nome!"));
        return std::nullopt;
    }
    return ElementTemplate::forKind(EditorCategory, settings_.Nick);
}

bool ElementEditing::writeNewElement(const QString& name, const QStringList& lines)
{
    // The name is not checked here; newElement does those checks before it hands out the template.
    try {
        files_.writeLines(name, lines);
    } catch (const EventError&) {
        status_(cannotWriteText(name));
        return false;
    }
    // The name joins the list in memory even when the list file cannot be written; the element
    // file stays and true is returned.
    list_.insertSorted(name);
    if (!listWritable_ || !list_.write(listPath()))
        status_(QStringLiteral("Não consegui gravar a lista: ") + ElementList::fileName(EditorCategory));
    return true;
}

QString ElementEditing::linkTypeText(const LinkLine::EditorReading& reading)
{
    QString text = QStringLiteral("Tipo de link: ");
    // A link type outside the three known values leaves just the "Tipo de link: " prefix.
    if (reading.linkType == LinkLine::NoFunction)
        text += QStringLiteral("sem função definida");
    else if (reading.linkType == LinkLine::ActionLink)
        text += QStringLiteral("ação");
    else if (reading.linkType == LinkLine::PositionLink)
        text += QStringLiteral("mudança de posição");
    return text;
}

bool ElementEditing::reachesPlayers(const QStringList& lines)
{
    // Every reply that carries an element's text has a three-letter code: txa stands for them all.
    return TextCodec::encode(LineFile::joinLines(lines)).size() <= Frames::payloadRoom(MessageCode::Txa);
}
