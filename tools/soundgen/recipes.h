#pragma once
// One function per kind of game sound. Each returns the finished samples in [-1, 1] at kRate.
#include "synth.h"

namespace soundgen {

Buffer Whoosh();             // "Shoot": air swept past
Buffer Clang();              // "Metall": a struck metal plate
Buffer Groan(int variant);   // "Pain_1" .. "Pain_7": a zombie's groan, each voice different
Buffer Glass(int variant);   // "Steklo_1" .. "Steklo_5": a pane breaking
Buffer Click();              // "Click": a UI button
Buffer Coin();               // "Coin": a coin collected
Buffer WinJingle();          // "Win": a rising major arpeggio
Buffer FailSting();          // "Fail": a sagging descent
Buffer Pop();                // "Pop": a bubble bursting
Buffer Hit();                // "Hit": a dull body blow

inline constexpr int kGroanVariants = 7;
inline constexpr int kGlassVariants = 5;

} // namespace soundgen
