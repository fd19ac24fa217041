#pragma once

#include <QAbstractTableModel>

class PlayerRegistry;

// The registry as the table Cad shows it, live: every change of the registry, by the page or by a
// datagram, reaches the view at once. While players are registered, row 0 is the view's fixed
// header and model row i shows registry row i + 1; with none, row 0 is the table's one ordinary row.
// Passwords are shown as asterisks.
class RegistryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RegistryTableModel(PlayerRegistry& registry, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Registry row of a model row, and back.
    int registryRow(int modelRow) const;
    int modelRow(int registryRow) const;

signals:
    // The rows were rebuilt: the view's selection has to be put back by its owner.
    void rowsRebuilt();

private:
    void onAppended(int row);
    void onRemoved(int row);
    void onFieldChanged(int row, int column);
    void rebuild();

    PlayerRegistry& registry_;
    bool headerFixed_ = false;
};
