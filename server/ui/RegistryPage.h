#pragma once

#include "ButtonFaces.h"
#include "PlayerRecord.h"
#include "RegistryEditing.h"

#include <QWidget>

class GameServer;
class PictureButton;
class QLabel;
class QLineEdit;
class QTableView;
class RegistryTableModel;

// The registry page: the table Cad of the live registry on the main area, and on the bottom strip
// the fields of one player, the seven buttons and the players count TJogs.
class RegistryPage : public QWidget {
    Q_OBJECT
public:
    RegistryPage(GameServer& server, RegistryEditing& editing, const ButtonFaces& faces,
                 QWidget* parent = nullptr);

    // The bottom strip's page of this page.
    QWidget* strip() const { return strip_; }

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
    void buildStrip(const ButtonFaces& faces);
    void restoreCurrent();
    void showCount();

    GameServer& server_;
    RegistryEditing& editing_;
    RegistryTableModel* model_ = nullptr;
    QWidget* strip_ = nullptr;
    // The column widths as the operator left them.
    int columnWidths_[ColumnCount] = {};
};
