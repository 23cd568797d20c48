// How the Delay box's text reads as a number: the way the pacing has always read it.
#pragma once

#include <string_view>

namespace vistra {

// The leading decimal integer of text: blanks skipped, one optional sign, then the digits up to
// the first non-digit. No digits give 0; a value too large for an int saturates.
int LeadingInteger(std::string_view text);

}  // namespace vistra
