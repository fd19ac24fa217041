/*
 * Finds the table row that a script command word names. On the first find, the table is turned
 * into a hash from each word and each synonym to its row. After that, every tokenized line looks
 * its command up in that hash instead of testing the rows one by one.
 */
#include "ScriptCommand.h"

#include "FlowCommands.h"
#include "MessageCommands.h"
#include "SceneCommands.h"
#include "VariableCommands.h"

#include <QHash>

namespace {

// These names let the flag columns of a row read as what they set, such as the effect flag in the
// fifth place and the stop flag in the sixth.
constexpr bool Effect = true;
constexpr bool Stops = true;

// The commands in the order their words are tested; the first row whose word or synonym equals
// the line's word is the one that runs.
const ScriptCommand Table[] = {
    {u"end", u"fim", FlowCommands::end, 0, false, Stops},
    {u"nop", {}, FlowCommands::nop},
    {u"wave", u"som", MessageCommands::wave, 0, Effect},
    {u"vapara", u"move", MessageCommands::vapara, 0, Effect},
    {u"selocal", u"ifloc", FlowCommands::selocal},
    {u"shape", u"fig", SceneCommands::shape, 0, Effect},
    {u"msg", {}, MessageCommands::msg, 1, Effect},
    {u"fonte", u"fnt", SceneCommands::fonte},
    {u"size", u"corpo", SceneCommands::size},
    {u"cor", u"ink", SceneCommands::cor},
    {u"txt", {}, SceneCommands::txt, 3, Effect},
    {u"ifreg", u"sereg", VariableCommands::ifreg},
    {u"reg", {}, VariableCommands::reg, 0, Effect},
    {u"if", u"se", VariableCommands::ifAttribute},
    {u"atributo", u"atb", VariableCommands::atributo, 0, Effect},
    {u"energia", u"atb1", VariableCommands::energia, 0, Effect},
    {u"força", u"atb2", VariableCommands::forca, 0, Effect},
    {u"dinheiro", u"atb3", VariableCommands::dinheiro, 0, Effect},
    {u"sorte", u"atb4", VariableCommands::sorte, 0, Effect},
    {u"defesa", u"atb5", VariableCommands::defesa, 0, Effect},
    {u"poder", u"atb6", VariableCommands::poder, 0, Effect},
    {u"visor", {}, MessageCommands::visor, 0, Effect},
    {u"chat", {}, MessageCommands::chat, 0, Effect},
    {u"tela", {}, MessageCommands::tela, 0, Effect},
    {u"link", {}, FlowCommands::link, 2},
    {u"sleep", u"pausa", FlowCommands::sleep, 0, Effect},
    {u"seobj", u"ifobj", FlowCommands::seobj},
    {u"goto", {}, FlowCommands::goTo},
};

// The rows are walked in table order, and a word already in the hash keeps its earlier row, so the
// first row wins for any repeated word; an empty synonym never enters the hash.
QHash<QString, const ScriptCommand*> buildIndex()
{
    QHash<QString, const ScriptCommand*> index;
    for (const ScriptCommand& command : Table) {
        for (const QStringView word : {command.word, command.synonym}) {
            if (!word.isEmpty() && !index.contains(word.toString()))
                index.insert(word.toString(), &command);
        }
    }
    return index;
}

}  // namespace

namespace ScriptCommands {

const ScriptCommand* find(const QString& word)
{
    // This is built once, on the first call, and shared by every later call.
    static const QHash<QString, const ScriptCommand*> index = buildIndex();
    // The match is exact, so "END" or " end" finds nothing and gives null.
    return index.value(word, nullptr);
}

}  // namespace ScriptCommands
