#include "ScriptAttributes.h"

#include "OwnPlayerState.h"

namespace ScriptAttributes {

namespace {

const QStringView Names[OwnPlayerState::AttributeCount] = {u"energia", u"força",  u"dinheiro",
                                                           u"sorte",   u"defesa", u"poder"};

// energia is field 2 of Atrib, after the photo name and the permission mask.
constexpr int FirstSelector = 2;

}  // namespace

int indexOf(QStringView name)
{
    for (int i = 0; i < OwnPlayerState::AttributeCount; ++i) {
        if (name == Names[i])
            return i;
    }
    return -1;
}

QChar selector(int index)
{
    return QChar(u'0' + FirstSelector + index);
}

}  // namespace ScriptAttributes
