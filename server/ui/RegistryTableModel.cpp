/*
 * Adapts PlayerRegistry to the table view by following its four change signals. headerFixed_ is
 * read from the registry only here and in rebuild, so the row mapping stays fixed between resets.
 * An append that keeps the header state becomes a row insertion. Removals and any change of header
 * state reset the whole model and emit rowsRebuilt.
 */
#include "RegistryTableModel.h"

#include "PlayerRegistry.h"

RegistryTableModel::RegistryTableModel(PlayerRegistry& registry, QObject* parent)
    : QAbstractTableModel(parent), registry_(registry), headerFixed_(registry.headerFixed())
{
    connect(&registry_, &PlayerRegistry::registryReset, this, &RegistryTableModel::rebuild);
    connect(&registry_, &PlayerRegistry::rowAppended, this, &RegistryTableModel::onAppended);
    connect(&registry_, &PlayerRegistry::rowRemoved, this, &RegistryTableModel::onRemoved);
    connect(&registry_, &PlayerRegistry::fieldChanged, this, &RegistryTableModel::onFieldChanged);
}

int RegistryTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // With no players the view has exactly one row, the registry's row 0.
    return headerFixed_ ? registry_.playerCount() : 1;
}

int RegistryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

int RegistryTableModel::registryRow(int modelRow) const
{
    if (modelRow < 0)
        return -1;
    // With players, model row 0 is registry row 1; without them, every model row maps to registry
    // row 0.
    return headerFixed_ ? modelRow + 1 : 0;
}

int RegistryTableModel::modelRow(int registryRow) const
{
    if (!headerFixed_)
        return registryRow == 0 ? 0 : -1;
    // While the header is fixed, registry row 0 is the header and not a model row.
    return registryRow >= 1 ? registryRow - 1 : -1;
}

QVariant RegistryTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const int row = registryRow(index.row());
    // Covers a view that asks for a row the registry no longer has.
    if (row < 0 || row >= registry_.RegistryCount())
        return {};
    const QString& text = registry_.row(row).field(static_cast<Column>(index.column()));
    // Asterisks of the same length. Registry row 0 is left as it is, since headerData reads the
    // column titles from it.
    if (row > 0 && index.column() == static_cast<int>(Column::Senha))
        return QString(text.size(), u'*');
    return text;
}

QVariant RegistryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    return registry_.row(0).field(static_cast<Column>(section));
}

Qt::ItemFlags RegistryTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void RegistryTableModel::onAppended(int row)
{
    // A header state unlike the model's, as when the first player arrives, changes the whole
    // mapping, so only a reset will do.
    if (!headerFixed_ || !registry_.headerFixed()) {
        rebuild();
        return;
    }
    // The row is already in the registry; the view only needs to be told where it went.
    const int at = modelRow(row);
    // For example, appending registry row 5 inserts model row 4.
    beginInsertRows(QModelIndex(), at, at);
    endInsertRows();
}

void RegistryTableModel::onRemoved(int)
{
    // A removal always resets, which makes restoreCurrent check the current row again.
    rebuild();
}

void RegistryTableModel::onFieldChanged(int row, int column)
{
    if (row == 0) {
        // Row 0 feeds the header titles. While it is the header it is not a model row, so nothing
        // more is signalled.
        emit headerDataChanged(Qt::Horizontal, column, column);
        if (headerFixed_)
            return;
    }
    const int at = modelRow(row);
    if (at < 0)
        return;
    const QModelIndex cell = index(at, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void RegistryTableModel::rebuild()
{
    beginResetModel();
    // Changed only between begin and end, so the view never sees row counts from two mappings.
    headerFixed_ = registry_.headerFixed();
    endResetModel();
    // Emitted after the reset ends, so the owner restores the selection on the finished rows.
    emit rowsRebuilt();
}

#include "moc_RegistryTableModel.cpp"
