#pragma once

#include "ScriptArgument.h"

#include <QString>

#include <array>

struct ScriptCommand;

// A script line cut into its command word and up to four arguments (a missing one is empty).
struct ScriptLine {
    static constexpr int ArgumentCount = 4;

    QString word;
    const ScriptCommand* command = nullptr;  // the command the word names; null when none
    std::array<ScriptArgument, ArgumentCount> arguments;

    const ScriptArgument& a1() const { return arguments[0]; }
    const ScriptArgument& a2() const { return arguments[1]; }
    const ScriptArgument& a3() const { return arguments[2]; }
    const ScriptArgument& a4() const { return arguments[3]; }
};
