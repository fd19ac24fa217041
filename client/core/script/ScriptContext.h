#pragma once

#include "ScriptBudget.h"
#include "ScriptState.h"
#include "ScriptWorld.h"

#include <QLatin1StringView>
#include <QString>

// What a command reaches while it runs: the world, the language's state, and the budget of the
// run (or "ins" line) it belongs to.
struct ScriptContext {
    ScriptWorld& world;
    ScriptState& state;
    ScriptBudget& budget;

    // Sends code + ":" + arguments. A message the transport refuses is not sent (it has said why on
    // the status line) and the action goes on.
    void send(QLatin1StringView code, const QString& arguments) const;
    // Sends a message as it stands ("fc+" goes without ":").
    void send(const QString& message) const;
};
