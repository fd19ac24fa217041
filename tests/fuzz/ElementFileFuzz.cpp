// An element file read as each kind the game has: a position with its link lines and the objects
// lying there, an action, an object, a screen; its author line against a few players; and the
// text sent and read back as an element reply.
#include "ActionFile.h"
#include "AuthorLine.h"
#include "ElementFiles.h"
#include "ElementName.h"
#include "ElementReply.h"
#include "FuzzInput.h"
#include "HotAreaRectangle.h"
#include "LinkLine.h"
#include "ObjectList.h"
#include "ObjectRecord.h"
#include "PositionFile.h"
#include "ScreenFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = FuzzInput::text(data, size);
    const ElementReply reply = ElementReply::decode(ElementFiles::withCrLf(text));
    const QStringList lines = reply.lines();
    // A file that the system writes reads back as the same lines.
    if (ElementReply::ofLines(lines).lines() != lines)
        std::abort();

    const PositionFile position(lines);
    for (const QString& line : position.linkLines()) {
        (void)LinkLine::splitClient(line);
        (void)HotAreaRectangle::fromLinkLine(line);
    }
    const QStringList lying = ObjectList::requestedNames(position.objects());
    QString objects = position.objects();
    for (const QString& name : lying) {
        (void)ElementName::allows(name);
        objects = ObjectList::remove(ObjectList::append(objects, name), name);
    }
    (void)ElementName::allows(position.picture());
    (void)ElementName::allows(position.initialAction());

    const ActionFile action(lines);
    for (const QString& line : action.lines()) {
        if (ActionFile::kindOf(line) != ActionFile::LineKind::Empty)
            (void)ActionFile::body(line);
    }

    const ObjectRecord object(lines);
    (void)ObjectList::requestedNames(object.name());
    const ScreenFile screen(lines);
    (void)screen.picture();

    for (const QString& author : {position.authorLine(), action.authorLine(), object.authorLine()}) {
        for (const QChar level : {QChar(), QChar(u'0'), QChar(u'9')})
            (void)AuthorLine::permitsEdit(author, lines.value(0), level);
    }
    return 0;
}
