/*
 * Replaces the display text of the size and modified-date columns from the file-system model
 * underneath, using the default locale. Every other role, column or kind of source model passes
 * through to the base unchanged.
 */
#include "SaveFileList.h"

#include <QFileSystemModel>
#include <QLocale>

namespace {

// The columns of the toolkit's file list.
enum Column { Name, Size, Type, Modified };

}  // namespace

QVariant SaveFileList::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
        case Size:
            // A folder has no size to show.
            if (!files->isDir(file))
                return QLocale().formattedDataSize(files->size(file));
            // A folder falls through to the base model's own text.
            break;
        case Modified:
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        default:
            break;
    }
    return QIdentityProxyModel::data(index, role);
}

#include "moc_SaveFileList.cpp"
