#pragma once

#include "ButtonFaces.h"
#include "EditorCategoryTexts.h"
#include "ElementEditing.h"
#include "HotAreaRectangle.h"

#include <QWidget>

#include <array>
#include <functional>

class EditorListBox;
class EditorMemo;
class EditorScene;
class PictureButton;
class QLabel;
class QLineEdit;
class SceneShape;
class WindowDrag;
struct ServerSettings;

// The main area's content-editor page and its category buttons on the bottom strip: the element
// list, name and text, the scene with the hot-area rectangle that places a position's links, and
// the previews. The list and file work is ElementEditing's, the rectangle's arithmetic
// HotAreaRectangle's; the handlers show what they give.
class EditorPage : public QWidget {
    Q_OBJECT
public:
    using StatusSink = std::function<void(const QString&)>;

    // drag: the window's drag, whose state the rectangle and its handle share.
    EditorPage(const QString& programDir, const ServerSettings& settings, const ButtonFaces& faces,
               WindowDrag& drag, StatusSink status, QWidget* parent = nullptr);

    // Public: the window's bottom notebook shows this strip, the editor's category buttons.
    QWidget* strip() const { return strip_; }

    // End of the first activation: the positions list is loaded into the editor's list and the
    // category becomes positions.
    void FirstActivation();

    // The changed mark: true (maroon) after a change made in the editor, false (gray) once the text
    // was opened, saved or created.
    bool changed() const { return changed_; }
    ElementEditing& editing() { return editing_; }
    const HotAreaRectangle& rectangle() const { return rectangle_; }

    // The number of the text line that the rectangle shows.
    int EditedLinkLine = 0;

    // The handlers.
    void Be1MouseDown(PictureButton* sender);
    void Be1MouseUp(PictureButton* sender);
    void Box1Click();
    void Memo1MouseDown();
    void Memo1KeyDown();
    void Shp1MouseMove(int x, int y);
    void Shp2MouseMove(int x, int y);
    // Bt1 saves, Bt2 adds a link, Bt3 creates an element.
    void Bt1MouseDown(PictureButton* sender);
    void Bt1MouseUp(PictureButton* sender);

private:
    void buildPage(const ButtonFaces& faces);
    void buildScene();
    void buildList();
    void buildButtons(const ButtonFaces& faces);
    void buildText();
    void buildStrip(const ButtonFaces& faces);
    void showCategory();
    void showList(const QString& current = QString());
    void showText(const QStringList& lines);
    void emptyText();
    void hideShapes();
    void placeShapes();
    void placeLineLabels();
    void setChanged(bool changed);
    void onTextChanged();
    void rewriteEditedLinkLine();
    void showLinkPicture(const QString& name);
    void saveElement();
    void addLink();
    void createElement();

    ElementEditing editing_;
    WindowDrag& drag_;
    StatusSink status_;
    QWidget* strip_ = nullptr;
    HotAreaRectangle rectangle_;
    bool changed_ = false;
    // Set while the program itself changes the text: loads, emptying, the rectangle's rewrites.
    bool programChange_ = false;

    EditorScene* Tela = nullptr;
    QLabel* Tfig = nullptr;
    SceneShape* Shp1 = nullptr;
    SceneShape* Shp2 = nullptr;
    QLabel* Lb16 = nullptr;
    EditorListBox* Box1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* LbAtual = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* LbCriarLink = nullptr;
    QLabel* Label6 = nullptr;
    EditorMemo* Memo1 = nullptr;
    std::array<QLabel*, EditorCategoryTexts::LineLabelCount> lineLabels{};  // Label20 to Label29
    PictureButton* Bt1 = nullptr;
    PictureButton* Bt2 = nullptr;
    PictureButton* Bt3 = nullptr;
    PictureButton* Be1 = nullptr;
    PictureButton* Be2 = nullptr;
    PictureButton* Be3 = nullptr;
};
