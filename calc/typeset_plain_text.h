// The typeset reading of an input line as one line of plain text, for those who hear or braille
// the display rather than see it: made from the very pieces the typesetting draws, so that it
// says what the display shows.
#pragma once

#include <cstddef>
#include <string>

#include "calc/typeset_layout.h"

// The pieces of one layout (LayOutExpression, in drawing order) as UTF-8 text, for example
// "y = (0.005 × x)(7 · sin(x°) + j3) ^ cos(x°)" for the sample line in degree mode:
// - binary operators, the dot of an implicit product and the "y=" marker stand between spaces
//   ("2 + 3", "7 · sin", "y = "); a sign that follows no operand stands close ("(-3)");
// - an implicit product the display shows with nothing between (‘2x’, ‘5e-3x’) reads " × ";
// - a raised exponent reads " ^ " and the exponent; its brackets are left out when they hold
//   one operand only (‘2^(cos(x))’ reads "2 ^ cos(x°)", ‘2^(x+1)’ reads "2 ^ (x + 1)");
// - the degree mark reads "°", the radian mark " rad", pi "π", the arc functions' raised "-1"
//   "⁻¹"; the cursor is left out, and so are the line breaks of a long line.
std::string TypesetPlainText(const TypesetPiece* pieces, size_t count);
