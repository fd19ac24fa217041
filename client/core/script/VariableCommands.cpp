/*
 * Carries out the commands that test and change the registers and the player's attributes. Each
 * reads its arguments from the ScriptLine and applies a ScriptOperators comparison or assignment.
 * It then either jumps to a label through ScriptState, or stores the new value in the world and
 * sends it to the server. The six named attribute commands share changeAttribute and differ only
 * in their fixed index.
 */
#include "VariableCommands.h"

#include "AtrPayload.h"
#include "AttPayload.h"
#include "GameRegisters.h"
#include "MessageCode.h"
#include "OwnPlayerState.h"
#include "ScriptAttributes.h"
#include "ScriptContext.h"
#include "ScriptLine.h"
#include "ScriptOperators.h"

namespace VariableCommands {

namespace {

using ScriptOperators::Assignment;
using ScriptOperators::Comparison;

// Attribute index changed by the operator text with the value, then its new value sent with its
// Atrib digit; an operator that matches none leaves the value unread and the attribute as it was.
void changeAttribute(ScriptContext& context, int index, const ScriptArgument& operation,
                     const ScriptArgument& value)
{
    // This is a reference so that the new value is written back into the player's attributes in
    // place.
    qint32& attribute = context.world.player.attributes[size_t(index)];
    const Assignment assignment = ScriptOperators::assignmentOf(operation.text());
    if (assignment != Assignment::None)
        attribute =
            ScriptOperators::applyToAttribute(assignment, attribute, value.number(), context.world.random);
    // This is sent even when the operator matched nothing, so the attribute's current value goes
    // to the server unchanged.
    context.send(MessageCode::Att, AttPayload{ScriptAttributes::field(index), QString::number(attribute)}.encode());
}

// A register's index, read before anything else the command reads; 0 when outside 1 to 50.
int registerIndex(const ScriptArgument& index)
{
    const qint32 number = index.number();
    // An index of 0 stands for "no register" because no valid index is 0.
    return GameRegisters::validIndex(number) ? number : 0;
}

}  // namespace

void ifreg(ScriptContext& context, const ScriptLine& line)
{
    // The operator is checked first, so a1 is read only for a known comparison.
    const Comparison comparison = ScriptOperators::comparisonOf(line.a2().text());
    if (comparison == Comparison::None)
        return;
    const int index = registerIndex(line.a1());
    // An index out of range skips the test, and nothing jumps.
    if (index == 0)
        return;
    const qint32 x = context.world.registers.value(index);
    // a3 is read only once both the operator and the register are valid; a4 is used only when the
    // test holds.
    if (ScriptOperators::holds(comparison, x, line.a3().number()))
        context.state.JumpToLabel(line.a4().text());
}

void reg(ScriptContext& context, const ScriptLine& line)
{
    // The index is read before the operator, so an invalid index ends the command before anything
    // else is read or sent.
    const int index = registerIndex(line.a1());
    if (index == 0)
        return;
    GameRegisters& registers = context.world.registers;
    const Assignment assignment = ScriptOperators::assignmentOf(line.a2().text());
    if (assignment != Assignment::None) {
        // The register goes through 16-bit wrapping: "* 2" on 20000 stores -25536.
        registers.set(index, ScriptOperators::applyToRegister(assignment, registers.value(index),
                                                              line.a3().number(), context.world.random));
    }
    // The index goes out as written ("07" stays "07"); the server reads it as a number.
    context.send(MessageCode::Atr, AtrPayload{line.a1().text(), QString::number(registers.value(index))}.encode());
}

void ifAttribute(ScriptContext& context, const ScriptLine& line)
{
    // Both are read before either is checked; an unknown attribute name gives -1.
    const int index = ScriptAttributes::indexOf(line.a1().text());
    const Comparison comparison = ScriptOperators::comparisonOf(line.a2().text());
    if (index < 0 || comparison == Comparison::None)
        return;
    const qint32 x = context.world.player.attributes[size_t(index)];
    if (ScriptOperators::holds(comparison, x, line.a3().number()))
        context.state.JumpToLabel(line.a4().text());
}

void atributo(ScriptContext& context, const ScriptLine& line)
{
    const int index = ScriptAttributes::indexOf(line.a1().text());
    // An unknown attribute name changes nothing and sends nothing.
    if (index >= 0)
        changeAttribute(context, index, line.a2(), line.a3());
}

void energia(ScriptContext& context, const ScriptLine& line)
{
    // a1 is the operator and a2 the value: " energia + 10" adds 10 to energia and sends it.
    changeAttribute(context, ScriptAttributes::Energia, line.a1(), line.a2());
}

void forca(ScriptContext& context, const ScriptLine& line)
{
    changeAttribute(context, ScriptAttributes::Forca, line.a1(), line.a2());
}

void dinheiro(ScriptContext& context, const ScriptLine& line)
{
    changeAttribute(context, ScriptAttributes::Dinheiro, line.a1(), line.a2());
}

void sorte(ScriptContext& context, const ScriptLine& line)
{
    changeAttribute(context, ScriptAttributes::Sorte, line.a1(), line.a2());
}

void defesa(ScriptContext& context, const ScriptLine& line)
{
    changeAttribute(context, ScriptAttributes::Defesa, line.a1(), line.a2());
}

void poder(ScriptContext& context, const ScriptLine& line)
{
    changeAttribute(context, ScriptAttributes::Poder, line.a1(), line.a2());
}

}  // namespace VariableCommands
