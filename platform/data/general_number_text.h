#pragma once

#include <string>

namespace quill::data {

// A double as the general number format writes it: the shortest digits that read back as the
// same value, in plain notation for exponents from -4 to 14 ("1234567", "0.25") and in
// scientific notation beyond ("1E+15", "1.5E-06").
std::string GeneralNumberText(double value);
// A float the same way, with the float's own shortest digits ("0.35", not the double's
// "0.3499999940395355") and plain notation for exponents from -4 to 6 ("1234567", "1E+07").
std::string GeneralNumberText(float value);

}  // namespace quill::data
