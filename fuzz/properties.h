#pragma once

// Properties that every input must keep. A violation prints what broke and aborts, so
// libFuzzer keeps the input that caused it.

#include <string>
#include <string_view>

#include "calc/numberformat.h"
#include "nbr/material/materials.h"

namespace fuzzing {

void Require(bool holds, std::string_view what, std::string_view detail = {});

// The three locales the program meets most: pt_BR, C / en_US, fr_FR.
const modRun::NumberFormat& CommaFormat();
const modRun::NumberFormat& PointFormat();
const modRun::NumberFormat& FrenchFormat();

// 'c', 'p' and 'f' name a format (readable seed files); any other byte picks one.
const modRun::NumberFormat& FormatOfByte(unsigned char byte);

// What FormatPattern ("0.#0", "######0") and FormatSignificant write for a finite float
// has its pattern's shape and reads back, with ParseSingle, to the value rounded to the
// pattern's places (see readback.h).
void RequireFormatsReadBack(float value, const modRun::NumberFormat& format);

// The materials the NBR targets vary: fck (MPa), a steel by the low two bits of `steel`
// (CA-25, CA-50, CA-60, CA-50) and the rectangular block or the parabola-rectangle.
nbr::MaterialChoices ChosenMaterials(double fck, unsigned steel, bool parabola);

// The materials of valid choices (fck 20 to 90 with a named steel always are).
nbr::Materials BuiltMaterials(const nbr::MaterialChoices& choices);

}  // namespace fuzzing
