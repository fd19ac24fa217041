// The action script language with the bounds it ships with (but a shorter one on lines, see
// ScriptFuzzBounds.h), over recorded fakes of the world: the input is an action's text ("aco"),
// and after its first NUL byte a second action, which arrives while the first one waits for its
// first picture download. Then every line of the first text comes once more as a broadcast line
// ("ins"). Any text ends in a finished run or an error on the status line, within the bounds,
// never in a crash or a hang.
#include "EventError.h"
#include "FuzzInput.h"
#include "LineFile.h"
#include "ScriptFakes.h"
#include "ScriptFuzzBounds.h"
#include "ScriptRunner.h"

#include <cstdlib>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = FuzzInput::text(data, size);
    const qsizetype cut = input.indexOf(QChar(0));
    const QString action = input.left(cut);
    const QString nested = cut < 0 ? QString() : input.mid(cut + 1);

    ScriptWorldFakes fakes;
    fakes.link.recording = false;
    fakes.files.recording = false;
    fakes.effects.recording = false;
    fakes.player.objects = QStringLiteral("chave:lanterna:");
    ScriptRunner runner(fakes.world(), FuzzScriptBounds);
    bool arrived = false;
    fakes.files.whileDownloading = [&](const QString&) {
        if (!std::exchange(arrived, true) && !nested.isEmpty())
            runner.handleAco(nested);
    };

    runner.handleAco(action);
    int lines = 0;
    for (const QString& line : LineFile::splitLines(action)) {
        if (++lines > 64)
            break;
        runner.handleIns(line);
    }
    // Every pause is bounded: no run, and no line of "ins", may sleep past the bound.
    if (fakes.effects.paused > (lines + 2) * ScriptBounds{}.pauseMilliseconds)
        std::abort();
    return 0;
}
