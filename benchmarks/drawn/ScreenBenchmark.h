#pragma once

namespace idle {

// Adds "OpenScreens/<tour>" for each tour of the gallery. Its counters are the milliseconds that
// each tap took until its result was drawn. The views are compiled beforehand, as in the program;
// pictures and glyphs are cold only for the first tour of a process.
void RegisterScreenBenchmarks();

}  // namespace idle
