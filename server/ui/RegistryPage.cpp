/*
 * Builds the registry page: the table Cad over a RegistryTableModel of the live registry, and a
 * separate strip of eight fields, seven picture buttons and the count TJogs, shown in the window's
 * bottom notebook. Picking a row hands it to RegistryEditing::CadClick, and the fields it returns
 * fill the strip. Each button press runs its editing action through guard_. When the model
 * rebuilds, restoreCurrent puts back the column widths and the row kept in editing_.CurrentRow, or
 * clears the selection if that row is gone.
 */
#include "RegistryPage.h"

#include "Fonts.h"
#include "PictureButton.h"
#include "PlayerRegistry.h"
#include "RegistryTableModel.h"
#include "UiStyle.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>
#include <iterator>

namespace {

// Starting widths in pixels, one per column. They are copied into columnWidths_ and applied again
// after each rebuild.
const int ColumnWidths[ColumnCount] = {14, 103, 77, 93, 22, 61, 20, 120, 170, 61};

// Puts the caption at labelX, two pixels below the edit's top, and a 17-pixel-high line edit at x,
// y, and returns the edit.
QLineEdit* field(QWidget* parent, const QString& name, const QString& label, int labelX, int x, int y,
                 int width)
{
    UiStyle::caption(parent, label, labelX, y + 2, Fonts::formFont());
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, width, 17);
    return edit;
}

}  // namespace

RegistryPage::RegistryPage(PlayerRegistry& registry, RegistryEditing& editing, Guard guard,
                           const ButtonFaces& faces, QWidget* parent)
    : QWidget(parent), registry_(registry), editing_(editing), guard_(std::move(guard))
{
    setObjectName(QStringLiteral("Cadastro"));
    buildTable();
    buildStrip(faces);
    // Runs once at the end, so the table starts with the editing rules' current row selected and
    // the count shown.
    restoreCurrent();
}

void RegistryPage::buildTable()
{
    // The editing rules follow the registry before the model does (they were made first), so the
    // current row has moved when the view is rebuilt.
    model_ = new RegistryTableModel(registry_, this);
    Cad = new QTableView(this);
    Cad->setObjectName(QStringLiteral("Cad"));
    Cad->setGeometry(4, 4, 772, 417);
    Cad->setModel(model_);
    Cad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Cad->setSelectionBehavior(QAbstractItemView::SelectRows);
    Cad->setSelectionMode(QAbstractItemView::SingleSelection);
    Cad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Cad->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 10));
    Cad->setTextElideMode(Qt::ElideNone);
    Cad->verticalHeader()->hide();
    Cad->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Cad->verticalHeader()->setMinimumSectionSize(4);
    Cad->verticalHeader()->setDefaultSectionSize(16);
    Cad->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Cad->horizontalHeader()->setMinimumSectionSize(4);
    Cad->horizontalHeader()->setHighlightSections(false);
    Cad->horizontalHeader()->setFixedHeight(16);
    Cad->horizontalHeader()->setFont(Fonts::formFont());
    std::copy(std::begin(ColumnWidths), std::end(ColumnWidths), std::begin(columnWidths_));
    for (int c = 0; c < ColumnCount; ++c)
        Cad->setColumnWidth(c, columnWidths_[c]);
    Cad->setWordWrap(false);
    Cad->setAlternatingRowColors(true);

    // A pick by keyboard moves the current row; a pick by mouse is a click, also on the current row.
    connect(Cad->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &RegistryPage::CadClick);
    // CadClick ignores both signals' arguments and reads the current index itself, so either
    // connection lands on the same code.
    connect(Cad, &QAbstractItemView::clicked, this, &RegistryPage::CadClick);
    // Rebuilding the rows resets the header: the operator's column widths are kept aside first.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        for (int c = 0; c < ColumnCount; ++c)
            columnWidths_[c] = Cad->columnWidth(c);
    });
    // A reset drops the view's selection; restoreCurrent puts it back without firing CadClick.
    connect(model_, &RegistryTableModel::rowsRebuilt, this, &RegistryPage::restoreCurrent);
    // An appended row arrives as rowsInserted, with no reset, so the count is refreshed here as
    // well.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &RegistryPage::showCount);
}

void RegistryPage::buildStrip(const ButtonFaces& faces)
{
    // Made without a parent; the window places it in its bottom notebook through strip().
    strip_ = new QWidget;
    strip_->setObjectName(QStringLiteral("Cadastro"));
    QWidget* s = strip_;
    qNick = field(s, QStringLiteral("qNick"), QStringLiteral("Nick:"), 6, 58, 3, 120);
    qLocal = field(s, QStringLiteral("qLocal"), QStringLiteral("Local:"), 6, 58, 21, 120);
    qObj = field(s, QStringLiteral("qObj"), QStringLiteral("Objetos:"), 6, 58, 39, 120);
    qSenha = field(s, QStringLiteral("qSenha"), QStringLiteral("Senha:"), 188, 230, 3, 80);
    UiStyle::maskWithAsterisks(qSenha);
    qVida = field(s, QStringLiteral("qVida"), QStringLiteral("Vida:"), 188, 230, 21, 80);
    qNiv = field(s, QStringLiteral("qNiv"), QStringLiteral("Nível:"), 322, 360, 3, 24);
    qCnd = field(s, QStringLiteral("qCnd"), QStringLiteral("Cnd:"), 322, 360, 21, 24);
    qAtrib = field(s, QStringLiteral("qAtrib"), QStringLiteral("Atributos:"), 398, 456, 3, 190);

    // Every strip button shares the same two handlers, and Bcc1MouseDown tells the buttons apart
    // by sender.
    auto button = [&](const char* name, const QString& label, int x, int y) {
        auto* b = PictureButton::withCaption(s, QString::fromLatin1(name), x, y, faces, label, 21);
        connect(b, &PictureButton::mouseDown, this, &RegistryPage::Bcc1MouseDown);
        connect(b, &PictureButton::mouseUp, this, &RegistryPage::Bcc1MouseUp);
        return b;
    };
    // The three life buttons stand under the life field.
    Bcc5 = button("Bcc5", QStringLiteral("30"), 230, 40);
    Bcc6 = button("Bcc6", QStringLiteral("+30"), 270, 40);
    Bcc7 = button("Bcc7", QStringLiteral("hoje"), 318, 40);
    Bcc1 = button("Bcc1", QStringLiteral("Criar jogador"), 398, 23);
    Bcc2 = button("Bcc2", QStringLiteral("Deletar jogador"), 398, 41);
    Bcc3 = button("Bcc3", QStringLiteral("Atualizar jogador"), 520, 23);
    Bcc4 = button("Bcc4", QStringLiteral("Próximo vencido"), 520, 41);

    UiStyle::caption(s, QStringLiteral("Jogadores:"), 672, 6, Fonts::formFont());
    TJogs = UiStyle::caption(s, QString(), 672, 22, Fonts::font(QStringLiteral("Arial"), 20, true),
                             QColor(0, 0, 128));
    TJogs->setObjectName(QStringLiteral("TJogs"));
    TJogs->setFixedWidth(96);
    // TJogs exists only from here on; the rowsInserted connection made earlier is why showCount
    // checks it for null.
    showCount();
}

int RegistryPage::currentRow() const
{
    return editing_.CurrentRow;
}

void RegistryPage::setCurrentRow(int registryRow)
{
    // modelRow gives -1 for a registry row the view doesn't show (row 0 while players exist, or
    // any row above 0 when there are none), and then nothing changes.
    const int at = model_->modelRow(registryRow);
    if (at < 0)
        return;
    // Not blocked: the currentRowChanged this causes runs CadClick just as a keyboard pick does,
    // but only when the row really changes.
    Cad->selectionModel()->setCurrentIndex(model_->index(at, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

RegistryEditing::Fields RegistryPage::fields() const
{
    // The order must match the member order of RegistryEditing::Fields, which differs from the
    // strip's layout.
    return {qNick->text(), qSenha->text(), qNiv->text(), qLocal->text(),
            qCnd->text(),  qAtrib->text(), qObj->text(), qVida->text()};
}

void RegistryPage::showFields(const RegistryEditing::Fields& f)
{
    qNick->setText(f.qNick);
    qSenha->setText(f.qSenha);
    qNiv->setText(f.qNiv);
    qLocal->setText(f.qLocal);
    qCnd->setText(f.qCnd);
    qAtrib->setText(f.qAtrib);
    qObj->setText(f.qObj);
    qVida->setText(f.qVida);
}

void RegistryPage::CadClick()
{
    const QModelIndex index = Cad->selectionModel()->currentIndex();
    if (!index.isValid())
        return;
    // Maps the model row to a registry row (with players, model row 2 is registry row 3). The
    // editing rules get it with the fields as they stand, and their answer replaces the strip.
    showFields(editing_.CadClick(model_->registryRow(index.row()), fields()));
}

void RegistryPage::Bcc1MouseDown(PictureButton* sender)
{
    // The selection's top row: the current row, 0 when nothing is selected.
    const int top = qMax(editing_.CurrentRow, 0);
    // Every action runs inside guard_, so a failure ends only this press and its text reaches the
    // operator.
    guard_([&] {
        if (sender == Bcc1) {
            editing_.createPlayer(fields());
        } else if (sender == Bcc2) {
            editing_.deletePlayer(top);
        } else if (sender == Bcc3) {
            editing_.updatePlayer(top, fields());
        } else if (sender == Bcc4) {
            const int row = editing_.nextExpired(top);
            // Only a row above 0 is selected; any other answer leaves the selection as it is.
            if (row > 0)
                setCurrentRow(row);
        } else if (sender == Bcc5) {
            // Bcc5 and Bcc7 make the same call and differ only in the day count: 30 and 0.
            editing_.lifeFromToday(30);
        } else if (sender == Bcc6) {
            editing_.lifePlus30();
        } else if (sender == Bcc7) {
            editing_.lifeFromToday(0);
        }
    });
}

void RegistryPage::Bcc1MouseUp(PictureButton*)
{
    // The release only shows the released face again.
}

void RegistryPage::restoreCurrent()
{
    // The header shows only when the registry says so; otherwise registry row 0 is the table's one
    // plain row.
    Cad->horizontalHeader()->setVisible(registry_.headerFixed());
    for (int c = 0; c < ColumnCount; ++c)
        Cad->setColumnWidth(c, columnWidths_[c]);
    // A reference: clearing it below also clears the editing rules' own current row.
    int& current = editing_.CurrentRow;
    if (current >= 0) {
        const int at = model_->modelRow(current);
        if (at >= 0) {
            // Putting the view back is no pick: the fields stay as they are.
            const QSignalBlocker block(Cad->selectionModel());
            Cad->selectionModel()->setCurrentIndex(
                model_->index(at, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        } else {
            // The row has left the view. For example, after the last player is deleted, only row 0
            // is shown, so modelRow(1) gives -1.
            current = -1;
        }
    }
    if (current < 0) {
        const QSignalBlocker block(Cad->selectionModel());
        Cad->selectionModel()->clear();
    }
    // The selection was changed with its signals blocked, so the view is told to repaint.
    Cad->viewport()->update();
    showCount();
}

void RegistryPage::showCount()
{
    if (TJogs)
        TJogs->setText(QString::number(registry_.playerCount()));
}

#include "moc_RegistryPage.cpp"
