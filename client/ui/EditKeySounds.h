#pragma once

#include <QObject>

class Sons;
class QWidget;

// Edit3KeyDown, bound to the client's twenty edit boxes (the settings and the player page): every
// key plays its interface sound (KeySound) and keeps its ordinary effect.
class EditKeySounds : public QObject {
    Q_OBJECT
public:
    explicit EditKeySounds(Sons& sons, QObject* parent = nullptr);

    void bind(QWidget* edit);

    void Edit3KeyDown(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Sons& sons_;
};
