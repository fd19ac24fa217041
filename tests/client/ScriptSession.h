#pragma once

#include "ScriptFakes.h"
#include "ScriptRunner.h"

#include "QtPrinters.h"

#include <QStringList>

// A runner over recorded fakes, and the actions the tests give it.
struct ScriptSession {
    explicit ScriptSession(ScriptBounds bounds = {}) : runner(fakes.world(), bounds) {}

    // An action's text as the server sends it: an author line, then the lines, each closed by CR LF.
    static QString actionText(const QStringList& lines)
    {
        QString text = QStringLiteral("*mestre\r\n");
        for (const QString& line : lines)
            text += line + QStringLiteral("\r\n");
        return text;
    }

    void run(const QStringList& lines) { runner.handleAco(actionText(lines)); }

    ScriptWorldFakes fakes;
    ScriptRunner runner;
};
