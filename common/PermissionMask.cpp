/*
 * Cuts the mask out of an Atrib text and reads rights by position, where right 1 is index 0.
 */
#include "PermissionMask.h"

PermissionMask PermissionMask::ofAtrib(const QString& atrib)
{
    const qsizetype colon = atrib.indexOf(u':');
    return PermissionMask(atrib.mid(colon + 1, Length));
}

bool PermissionMask::grants(Right right) const
{
    const int index = static_cast<int>(right) - 1;
    return index >= 0 && index < text_.size() && text_[index] == Granted;
}
