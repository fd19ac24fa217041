/*
 * Tests ScriptRunner on whole actions through a ScriptSession. It covers how an action is stored
 * and rerun, how jumps find labels, how "#" lines are broadcast and incoming "ins" lines run, and
 * how an error ends a run while keeping earlier effects. It also covers the per-run limits on
 * lines, effects, repetitions and pause time, and what happens when an "aco" or "ins" arrives
 * while a picture download is waiting.
 */
#include "EventError.h"
#include "ScriptSession.h"

#include <gtest/gtest.h>

namespace {

// Every run stopped by a limit shows this status text with sound 5.
const QString Interrupted = QStringLiteral("5:Ação interrompida: repetições demais");

class ScriptRun : public testing::Test {
protected:
    ScriptSession session;
    ScriptWorldFakes& fakes = session.fakes;
    ScriptRunner& runner = session.runner;

    void run(const QStringList& lines) { session.run(lines); }
    const QStringList& calls() const { return fakes.effects.calls; }
};

}  // namespace

TEST_F(ScriptRun, AnActionWithoutLinesIsAnError)
{
    // An empty "aco" is reported on the status line instead of being run.
    runner.handleAco(QString());
    EXPECT_EQ(fakes.status.shown, QStringList{"5:Erro na ação solicitada "});

    fakes.status.shown.clear();
    // Only lines starting with a blank are commands. Bracketed comments, separators, empty lines
    // and tab-started lines do nothing and raise nothing.
    run({"[Comentário]", "=============================", "", "\tmsg \"tab\""});
    EXPECT_TRUE(fakes.status.shown.isEmpty());
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_TRUE(fakes.link.sent.isEmpty());
}

TEST_F(ScriptRun, TheActionStaysAfterItsRun)
{
    run({R"( msg "a")", ":fim"});
    // The stored action holds one line more than given, the author line the session puts first.
    // The counter ends one past the last line.
    EXPECT_EQ(runner.state().Acao->size(), 3);
    EXPECT_EQ(runner.state().ProgramCounter, 3);

    run({" end", R"( msg "b")"});
    EXPECT_EQ(runner.state().ProgramCounter, 2);  // stopped after line 1
    // RunAction reruns the stored action, which stops at " end" again, so "b" never appears.
    runner.RunAction();                           // the same action again
    EXPECT_EQ(calls(), (QStringList{"chat a"}));
}

TEST_F(ScriptRun, JumpsGoToTheFirstLineThatIsTheLabelExactly)
{
    // A label is compared as a whole, trailing blank included, and the first exact match wins.
    run({" goto fim", R"( msg "a")", ":fim ", R"( msg "b")", ":fim", R"( msg "c")"});
    EXPECT_EQ(calls(), QStringList{"chat c"});  // ":fim " is the label "fim "

    fakes.effects.calls.clear();
    run({" goto x", R"( msg "antes")", ":x", R"( msg "primeiro")", " end", ":x", R"( msg "segundo")"});
    EXPECT_EQ(calls(), QStringList{"chat primeiro"});

    fakes.effects.calls.clear();
    // An unknown label leaves the run going on. " goto" with an empty name jumps to the bare ":"
    // label.
    run({" goto nada", R"( msg "segue")", " goto", R"( msg "pulado")", ":", R"( msg "vazio")"});
    EXPECT_EQ(calls(), (QStringList{"chat segue", "chat vazio"}));
    EXPECT_TRUE(fakes.status.shown.isEmpty());
}

TEST_F(ScriptRun, BroadcastLinesGoToTheServerAndComeBackAsIns)
{
    // "#" lines are sent as "ins:" plus the rest of the line and are not run locally.
    run({"#msg oi", R"(# msg "todos")", R"( msg "aqui")"});
    EXPECT_EQ(fakes.link.sent, (QStringList{"ins:msg oi", R"(ins: msg "todos")"}));
    EXPECT_EQ(calls(), QStringList{"chat aqui"});

    fakes.effects.calls.clear();
    // handleIns runs only lines starting with a blank, and an " end" there stops no action.
    runner.handleIns("msg oi");  // no blank first: nothing, on every client
    runner.handleIns(R"( msg "todos")");
    runner.handleIns(QString());
    runner.handleIns(" end");  // stops nothing
    EXPECT_EQ(calls(), QStringList{"chat todos"});

    fakes.link.sent.clear();
    runner.handleIns(" reg 5 + 1");  // every client in the place tells its own atr
    EXPECT_EQ(fakes.link.sent, QStringList{"atr:5,1"});
    EXPECT_TRUE(fakes.status.shown.isEmpty());
}

TEST_F(ScriptRun, ExecScriptLineIsTrueOnlyForTheStopCommand)
{
    // Any number of leading blanks is accepted. A line without one is no command, and errors from
    // the line propagate as EventError.
    EXPECT_TRUE(runner.ExecScriptLine(" end"));
    EXPECT_TRUE(runner.ExecScriptLine("   fim"));
    EXPECT_FALSE(runner.ExecScriptLine(" nop"));
    EXPECT_FALSE(runner.ExecScriptLine("end"));
    EXPECT_FALSE(runner.ExecScriptLine(""));
    EXPECT_THROW(runner.ExecScriptLine(" reg x + 1"), EventError);
}

TEST_F(ScriptRun, AnErrorEndsTheRunAndKeepsWhatWasDone)
{
    struct Case {
        QStringList lines;
        QString status;
    };
    // Drawing either of these files fails, which produces the picture error cases below.
    fakes.effects.undecodable = {QStringLiteral("cache/ruim.bmp"), QStringLiteral("cache/ruim.jpg")};
    const Case cases[] = {
        {{" reg 1 / 0"}, "5:Division by zero"},
        {{" reg 1 + abc"}, "5:'abc' não é um número inteiro válido"},
        {{" txt 1  \"x\""}, "5:'' não é um número inteiro válido"},
        {{" fig ruim.bmp 1 2"}, "5:Erro no arquivo de imagem: ruim.bmp"},
        {{" fig ruim.jpg 1 2"}, "5:Erro no arquivo de imagem: ruim.jpg"},
    };
    for (const Case& c : cases) {
        fakes.effects.calls.clear();
        fakes.status.shown.clear();
        fakes.link.sent.clear();
        // The counters persist across cases, so register 2 grows by one each time and the atr
        // check reads its current value. No failing line writes a register, so register 1 stays 0.
        run(QStringList{" reg 2 + 1", R"( msg "antes")"} + c.lines + QStringList{R"( msg "depois")"});
        EXPECT_EQ(fakes.status.shown, QStringList{c.status});
        EXPECT_EQ(calls().value(0), "chat antes");
        EXPECT_FALSE(calls().contains("chat depois"));
        EXPECT_EQ(fakes.link.sent.value(0), "atr:2," + QString::number(fakes.registers.value(2)));
    }
    EXPECT_EQ(fakes.registers.value(1), 0);

    fakes.status.shown.clear();
    // An error in a broadcast line goes to the status line only.
    runner.handleIns(" reg 1 / 0");  // a faulty broadcast line: the status line, no box
    EXPECT_EQ(fakes.status.shown, QStringList{"5:Division by zero"});
}

TEST_F(ScriptRun, ARefusedMessageLetsTheActionGoOn)
{
    // A refused send does not stop the run, and register 1 still changes locally even though its
    // atr was refused.
    fakes.link.accepts = false;
    run({"#" + QString(3000, u'x'), " reg 1 + 1", R"( msg "segue")"});
    EXPECT_EQ(calls(), QStringList{"chat segue"});
    EXPECT_EQ(fakes.registers.value(1), 1);
}

TEST_F(ScriptRun, AnEndlessJumpEndsWithTheText)
{
    run({":a", " goto a"});
    EXPECT_EQ(fakes.status.shown, QStringList{Interrupted});
}

TEST_F(ScriptRun, AnEndlessRegisterLoopSendsAThousandMessages)
{
    // The repetition limit stops the loop after 1000 rounds, so 1000 atr messages are sent and the
    // last one carries 1000.
    run({":a", " reg 1 + 1", " goto a"});
    ASSERT_EQ(fakes.link.sent.size(), 1000);
    EXPECT_EQ(fakes.link.sent.last(), "atr:1,1000");
    EXPECT_EQ(fakes.registers.value(1), 1000);  // the 1001st was not carried out
    EXPECT_EQ(fakes.status.shown, QStringList{Interrupted});
}

TEST(ScriptBounds, TheLineOrCommandPastABoundIsNotCarriedOut)
{
    // With a two-line budget the author line takes one, leaving room for the first msg only.
    ScriptSession lines({.lines = 2});
    lines.run({R"( msg "1")", R"( msg "2")"});  // the author line is the first taken
    EXPECT_EQ(lines.fakes.effects.calls, QStringList{"chat 1"});
    EXPECT_EQ(lines.fakes.status.shown, QStringList{Interrupted});

    ScriptSession effects({.effects = 2});
    // "#a" and "wave" use up the two effects; nop, goto and the label cost none, so the msg is
    // blocked. "hall" is the player's place in an unprepared session.
    effects.run({"#a", " nop", " goto b", ":b", " wave sino", " msg \"x\""});  // jumps cost no effect
    EXPECT_EQ(effects.fakes.link.sent, (QStringList{"ins:a", "wav:sino|hall"}));
    EXPECT_TRUE(effects.fakes.effects.calls.isEmpty());
    EXPECT_EQ(effects.fakes.status.shown, QStringList{Interrupted});

    effects.fakes.status.shown.clear();
    effects.run({"#a", " wave sino"});  // every run has its own budget
    EXPECT_TRUE(effects.fakes.status.shown.isEmpty());
}

TEST_F(ScriptRun, ThePausesOfOneRunSleepFiveSecondsAtMost)
{
    // Pauses in one run add up to 5000 ms at most: 3000, then the remaining 2000, then no pause.
    run({" sleep 3000", " pausa 3000", " sleep 3000", R"( msg "segue")"});
    EXPECT_EQ(calls(), (QStringList{"pause 3000", "pause 2000", "chat segue"}));

    fakes.effects.calls.clear();
    run({" sleep 2147483647"});
    // The ins line is capped separately, so it gets its own 5000 after the run already used 5000.
    runner.handleIns(" sleep 99999");
    EXPECT_EQ(calls(), (QStringList{"pause 5000", "pause 5000"}));
}

TEST_F(ScriptRun, ANewActionDuringADownloadEndsTheInterruptedRun)
{
    const QString novo = ScriptSession::actionText({R"( msg "novo")", " end", R"( msg "resto")"});
    fakes.files.whileDownloading = [&](const QString&) {
        // The callback clears itself so it starts the new action only once, from inside the first
        // download.
        fakes.files.whileDownloading = nullptr;
        runner.handleAco(novo);
    };
    run({" fig porta.bmp 1 2", R"( msg "velho")"});
    // The picture of the interrupted line is still drawn; nothing of its action runs after it.
    EXPECT_EQ(calls(), (QStringList{"chat novo", "bmp cache/porta.bmp 1,2"}));
    // The stored action is now the new one: three lines plus the author line.
    EXPECT_EQ(runner.state().Acao->size(), 4);
    EXPECT_TRUE(fakes.status.shown.isEmpty());
}

TEST_F(ScriptRun, AnInsJumpDuringADownloadMovesTheRunningAction)
{
    // The ins jump moves the running action's counter, so the line after the picture is skipped.
    fakes.files.whileDownloading = [&](const QString&) { runner.handleIns(" goto alvo"); };
    run({" fig porta.bmp 1 2", R"( msg "pulado")", ":alvo", R"( msg "alvo")"});
    EXPECT_EQ(calls(), (QStringList{"bmp cache/porta.bmp 1,2", "chat alvo"}));

    // Outside a run the jump only moves the counter, which the next run sets to 0.
    runner.handleIns(" goto alvo");
    // Lines count from the author line at 0, so 4 is the line after ":alvo".
    EXPECT_EQ(runner.state().ProgramCounter, 4);
}

TEST_F(ScriptRun, TheSceneFontStaysAcrossActions)
{
    run({" cor $FF", " fonte Arial"});
    run({R"( txt 0 0 "a")"});
    // The font and colour set by one run are kept by the runner for later runs.
    EXPECT_EQ(calls(), QStringList{"text 0,0 a [Arial 8  0000ff]"});
}
