#pragma once

#include <QWidget>

class QTextEdit;

// Abook1's page 1, beside the game: the online list Lista, one nick per line coloured by level.
class OnlineListPage : public QWidget {
    Q_OBJECT
public:
    explicit OnlineListPage(QWidget* parent = nullptr);

    QTextEdit* Lista = nullptr;
};
