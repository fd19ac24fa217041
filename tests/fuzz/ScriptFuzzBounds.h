#pragma once

#include "ScriptBudget.h"

// The bounds of an action in the fuzz targets: the shipped ones but for lines. A looping action
// runs to the bound of lines, which the shipped million makes some 200 ms of a run under the
// sanitizers, so that loops would take most of the fuzzing time; 2,500 lines cost about what the
// rest of an input costs and still let a loop of two lines reach the bound of effects. The shipped
// bound of lines has tests of its own (ScriptRun).
inline constexpr ScriptBounds FuzzScriptBounds{2'500, ScriptBounds{}.effects, ScriptBounds{}.pauseMilliseconds};
