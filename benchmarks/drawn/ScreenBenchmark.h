#pragma once

namespace idle {

// Adds "OpenScreens/<tour>" for each tour of the gallery. Its counters are the milliseconds that
// each tap took until its result was drawn. The screens are cold only for the first in a process.
void RegisterScreenBenchmarks();

}  // namespace idle
