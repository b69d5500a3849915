#pragma once

#include "sarn/laws/UnitsFormatter.h"

namespace Sarn {

// The process-wide unit formatters with which control laws are built (a law copies the one it
// is given). Each is made on its first use and never changes afterwards, so any thread may read
// it; none depends on the order in which other files are initialised.
//
//   formatter          base unit                     kilo               mega            milli        micro
//   unitsNone          (none)
//   unitsHertz         "Hz,hz,hertz,Hertz"           "kHz,KHz,khz,K,k"  "MHz,mhz,M,m"
//   unitsDecibels      "dB,db,dBs,dbs"
//   unitsDBu           "dBu,dbu"
//   unitsSeconds       "s,S,secs"                                                       "ms,MS,m" "us,US,u"
//   unitsRatio         ":1"
//   unitsPercent       "%"
//   unitsMetres        "m,M,meter,metre"
//   unitsFeet          "ft,FT"
//   unitsOctaves       "Oct,oct, Ocatave, octave"    (the last two names begin with a blank)
//   unitsDBPerOctave   "dB/Oct"
//   unitsDegrees       "Degrees, degrees"            (the second name begins with a blank)
//   unitsDBPerSecond   "dB/s"
//   unitsDBFS          "dBFS,dbfs,dBfs,dbFS"
//   unitsCelsius       "C,c"
//
// One name may mean different scales in different formatters: "m" is mega for hertz, milli for
// seconds and the base unit for metres.
const UnitsFormatter& unitsNone();
const UnitsFormatter& unitsHertz();
const UnitsFormatter& unitsDecibels();
const UnitsFormatter& unitsDBu();
const UnitsFormatter& unitsSeconds();
const UnitsFormatter& unitsRatio();
const UnitsFormatter& unitsPercent();
const UnitsFormatter& unitsMetres();
const UnitsFormatter& unitsFeet();
const UnitsFormatter& unitsOctaves();
const UnitsFormatter& unitsDBPerOctave();
const UnitsFormatter& unitsDegrees();
const UnitsFormatter& unitsDBPerSecond();
const UnitsFormatter& unitsDBFS();
const UnitsFormatter& unitsCelsius();

} // namespace Sarn
