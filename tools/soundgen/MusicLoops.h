// The music loops, one per kind of world: short songs of eight bars whose last beat runs back
// into the first without a seam (every note and echo that passes the end sounds again from the start).
#pragma once

#include "Synth.h"

namespace music {

synth::Samples HubTheme();  // C major, a calm pad and plucked arpeggios
synth::Samples ParkTheme(); // G major, bouncy bass and marimba
synth::Samples CityTheme(); // A minor, a busy bass, piano stabs and a light beat
synth::Samples IceTheme();  // D minor, slow bells over a wide pad

} // namespace music
