#pragma once

#include <QStringView>
#include <QtGlobal>

#include <random>

// The assignment and comparison operators of the commands that change and test variables. An
// operator text that matches none changes nothing and never holds.
namespace ScriptOperators {

enum class Assignment { None, Set, Add, Subtract, Multiply, Divide, AddRandom, SubtractRandom };
enum class Comparison { None, Greater, Equal, Less, Different };

// "=" "igual", "+" "mais", "-" "menos", "*" "vezes", "/" "div", "?" "+rnd", "~" "-rnd".
Assignment assignmentOf(QStringView text);
// ">", "=", "<", "#".
Comparison comparisonOf(QStringView text);

// A register changed by v: worked out in 64 bits, then its low 16 bits kept (32767 + 1 gives
// -32768). Division is toward zero; by 0 it throws "Division by zero".
qint16 applyToRegister(Assignment assignment, qint16 x, qint32 v, std::mt19937& random);

// An attribute changed by v, wrapping at 32 bits; -2147483648 / -1 gives -2147483648.
qint32 applyToAttribute(Assignment assignment, qint32 x, qint32 v, std::mt19937& random);

bool holds(Comparison comparison, qint32 x, qint32 v);

}  // namespace ScriptOperators
