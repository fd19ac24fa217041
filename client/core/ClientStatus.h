#pragma once

#include "StatusSink.h"

#include <QObject>
#include <QString>

class Sons;

// The status text Stk and ShowStatus: the window's label follows textChanged.
class ClientStatus : public QObject, public StatusSink {
    Q_OBJECT
public:
    explicit ClientStatus(Sons& sons, QObject* parent = nullptr);

    void ShowStatus(int sound, const QString& text) override;
    void showText(const QString& text) override;

    const QString& text() const { return text_; }

signals:
    void textChanged(const QString& text);

private:
    Sons& sons_;
    QString text_{QStringLiteral("Status...")};
};
