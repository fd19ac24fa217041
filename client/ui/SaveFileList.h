#pragma once

#include <QIdentityProxyModel>

// The save dialog's list of files with their sizes and dates in the default locale: the toolkit's
// file list writes them in the machine's own, whatever the program's language.
class SaveFileList : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
