#pragma once

#include <string>
#include <string_view>
#include <vector>

// What each fuzz program defines. Both run in a game without windows.
namespace idle::FuzzTarget {

// Sound inputs, for the fuzzer to start from.
std::vector<std::string> Samples();

// Hands the bytes to the reader, which may refuse them in the way it documents. Any other exception
// is a finding.
void Read(std::string_view bytes);

}  // namespace idle::FuzzTarget
