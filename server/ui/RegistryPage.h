#pragma once

#include "ButtonFaces.h"
#include "PlayerRecord.h"
#include "RegistryEditing.h"

#include <QWidget>

#include <functional>

class PictureButton;
class PlayerRegistry;
class QLabel;
class QLineEdit;
class QTableView;
class RegistryTableModel;

// The registry page: the table Cad of the live registry on the main area, and on the bottom strip
// the fields of one player, the seven buttons and the players count TJogs.
class RegistryPage : public QWidget {
    Q_OBJECT
public:
    // Runs one event's work at its boundary: a failure ends it and its text goes to the operator.
    using Guard = std::function<void(const std::function<void()>& work)>;

    // The registry and its editing rules must outlive the page.
    RegistryPage(PlayerRegistry& registry, RegistryEditing& editing, Guard guard, const ButtonFaces& faces,
                 QWidget* parent = nullptr);

    // Public: the window's bottom notebook shows the strip of this page.
    QWidget* strip() const { return strip_; }

    // The table's current row as a registry row: 0 for the header row of an empty registry, -1
    // when nothing is selected.
    int currentRow() const;
    // Makes a row the table's current row, as a pick does (a pick runs only when it changes).
    void setCurrentRow(int registryRow);

    RegistryEditing::Fields fields() const;
    void showFields(const RegistryEditing::Fields& fields);

    void Bcc1MouseDown(PictureButton* sender);
    void Bcc1MouseUp(PictureButton* sender);
    void CadClick();

    RegistryTableModel* model() const { return model_; }

private:
    void buildTable();
    void buildStrip(const ButtonFaces& faces);
    void restoreCurrent();
    void showCount();

    PlayerRegistry& registry_;
    RegistryEditing& editing_;
    Guard guard_;
    RegistryTableModel* model_ = nullptr;
    QWidget* strip_ = nullptr;
    // The column widths as the operator left them.
    int columnWidths_[ColumnCount] = {};

    QTableView* Cad = nullptr;
    QLabel* TJogs = nullptr;
    QLineEdit* qNick = nullptr;
    QLineEdit* qSenha = nullptr;
    QLineEdit* qNiv = nullptr;
    QLineEdit* qLocal = nullptr;
    QLineEdit* qCnd = nullptr;
    QLineEdit* qAtrib = nullptr;
    QLineEdit* qObj = nullptr;
    QLineEdit* qVida = nullptr;
    PictureButton* Bcc1 = nullptr;
    PictureButton* Bcc2 = nullptr;
    PictureButton* Bcc3 = nullptr;
    PictureButton* Bcc4 = nullptr;
    PictureButton* Bcc5 = nullptr;
    PictureButton* Bcc6 = nullptr;
    PictureButton* Bcc7 = nullptr;
};
