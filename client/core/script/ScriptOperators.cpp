/*
 * Reads operator texts into Assignment and Comparison values and applies them. A register is
 * worked out in 64 bits and then cut to 16, an attribute wraps in unsigned 32-bit arithmetic, and
 * a division by zero throws the EventError that ends the run.
 */
#include "ScriptOperators.h"

#include "EventError.h"
#include "ScriptRandom.h"

#include <QString>

namespace ScriptOperators {

namespace {

struct AssignmentRow {
    QStringView symbol;
    QStringView word;
    Assignment assignment;
};

// Each row's symbol and word name the same operator; text matches only exactly, so "Mais" or " +"
// gives None.
const AssignmentRow Assignments[] = {
    {u"=", u"igual", Assignment::Set},           {u"+", u"mais", Assignment::Add},
    {u"-", u"menos", Assignment::Subtract},      {u"*", u"vezes", Assignment::Multiply},
    {u"/", u"div", Assignment::Divide},          {u"?", u"+rnd", Assignment::AddRandom},
    {u"~", u"-rnd", Assignment::SubtractRandom},
};

[[noreturn]] void divisionByZero()
{
    throw EventError(QStringLiteral("Division by zero"));
}

}  // namespace

Assignment assignmentOf(QStringView text)
{
    for (const AssignmentRow& row : Assignments) {
        if (text == row.symbol || text == row.word)
            return row.assignment;
    }
    return Assignment::None;
}

Comparison comparisonOf(QStringView text)
{
    // Only a one-character text can compare, so ">=" or an empty text gives None.
    if (text.size() != 1)
        return Comparison::None;
    switch (text[0].unicode()) {
        case u'>':
            return Comparison::Greater;
        case u'=':
            return Comparison::Equal;
        case u'<':
            return Comparison::Less;
        case u'#':
            return Comparison::Different;
        default:
            return Comparison::None;
    }
}

qint16 applyToRegister(Assignment assignment, qint16 x, qint32 v, std::mt19937& random)
{
    // A 16-bit x times a 32-bit v stays below 2^47, so no step overflows 64 bits before the cut to
    // 16 bits.
    const qint64 wide = x;
    qint64 result = wide;
    switch (assignment) {
        case Assignment::None:
            break;
        case Assignment::Set:
            result = v;
            break;
        case Assignment::Add:
            result = wide + v;
            break;
        case Assignment::Subtract:
            result = wide - v;
            break;
        case Assignment::Multiply:
            result = wide * v;
            break;
        case Assignment::Divide:
            if (v == 0)
                divisionByZero();
            // Integer division truncates toward zero: -7 / 2 gives -3.
            result = wide / v;
            break;
        case Assignment::AddRandom:
            // drawBelow gives 0 to v - 1, and 0 when v is 0 or less, so "?" with a bound of 0
            // leaves the register as it was.
            result = wide + ScriptRandom::drawBelow(random, v);
            break;
        case Assignment::SubtractRandom:
            result = wide - ScriptRandom::drawBelow(random, v);
            break;
    }
    // Going through unsigned keeps the low 16 bits as they are: 40000 becomes -25536 (40000 -
    // 65536).
    return qint16(quint16(quint64(result) & 0xFFFF));
}

qint32 applyToAttribute(Assignment assignment, qint32 x, qint32 v, std::mt19937& random)
{
    // Unsigned arithmetic wraps where signed arithmetic would overflow.
    const quint32 ux = quint32(x);
    switch (assignment) {
        case Assignment::None:
            return x;
        case Assignment::Set:
            return v;
        case Assignment::Add:
            return qint32(ux + quint32(v));
        case Assignment::Subtract:
            return qint32(ux - quint32(v));
        case Assignment::Multiply:
            return qint32(ux * quint32(v));
        case Assignment::Divide:
            if (v == 0)
                divisionByZero();
            // For v = -1, negating as unsigned gives the same as x / -1 for every other x (5
            // becomes -5), without the signed overflow of the one x that has no positive
            // counterpart.
            if (v == -1)
                return qint32(0u - ux);  // the one quotient that does not fit stays -2147483648
            return x / v;
        case Assignment::AddRandom:
            return qint32(ux + quint32(ScriptRandom::drawBelow(random, v)));
        case Assignment::SubtractRandom:
            return qint32(ux - quint32(ScriptRandom::drawBelow(random, v)));
    }
    return x;
}

bool holds(Comparison comparison, qint32 x, qint32 v)
{
    switch (comparison) {
        case Comparison::None:
            // A comparison that matched no symbol never holds, so its command never jumps.
            return false;
        case Comparison::Greater:
            return x > v;
        case Comparison::Equal:
            return x == v;
        case Comparison::Less:
            return x < v;
        case Comparison::Different:
            return x != v;
    }
    return false;
}

}  // namespace ScriptOperators
