#pragma once

#include <QWidget>

// The main area's content-editor page and its category buttons on the bottom strip. The editor
// itself is built into these two by its own work; the window calls the start-up hook below.
class EditorPage : public QWidget {
    Q_OBJECT
public:
    explicit EditorPage(QWidget* parent = nullptr);

    // The bottom strip's page with the editor's category buttons.
    QWidget* strip() const { return strip_; }

    // End of the first activation: the positions list is loaded into the editor's list and the
    // category becomes positions.
    void FirstActivation();

private:
    QWidget* strip_;
};
