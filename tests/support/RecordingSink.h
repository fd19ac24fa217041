#pragma once

#include "OperatorSink.h"

#include <QStringList>

// Keeps what the operator would be shown.
class RecordingSink final : public OperatorSink {
public:
    QStringList statuses;
    QStringList errors;
    void showStatus(const QString& text) override { statuses.append(text); }
    void showError(const QString& text) override { errors.append(text); }
};
