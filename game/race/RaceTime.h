// How race times read on screen: "01:05.3" (minutes, seconds and tenths, minutes counting on
// past an hour) and splits against a best, "+1.8" behind or "-0.4" ahead ("+1:02.5" past a
// minute). The texts are short enough to need no heap allocation.
#pragma once

#include <string>

namespace RaceTime {

std::string Text(float seconds);
std::string Split(float seconds);

} // namespace RaceTime
