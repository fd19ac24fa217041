#pragma once

#include <QtGlobal>

// How much one run of an action (or one line that came with "ins") may do, so that a loop in an
// action never keeps the client from its events. No loop-free action comes near these.
struct ScriptBounds {
    qint64 lines = 1'000'000;       // lines taken, skipped ones included
    qint64 effects = 1'000;         // commands that reach the world, and broadcast lines
    int pauseMilliseconds = 5'000;  // all the pauses together
};

// What is left of the bounds while one run goes on.
class ScriptBudget {
public:
    explicit ScriptBudget(const ScriptBounds& bounds);

    // Count one line, or one command that reaches the world. Past the bound, the line or command
    // is not carried out: throws the EventError that ends the run.
    void takeLine();
    void takeEffect();

    // The part of a pause of the given length (negative is 0) that the run may still sleep.
    int takePause(qint64 milliseconds);

private:
    qint64 linesLeft_;
    qint64 effectsLeft_;
    int pauseLeft_;
};
