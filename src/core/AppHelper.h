#pragma once

#include <string>

// Values that belong to this device or to this run of the app, and are never saved.
namespace idle::AppHelper {

inline constexpr int kClientVersion = 411;

// The defend level that the player chose.
inline int DefendLevel = 0;
// The best Babel floor of the online ranking; 0 until it has been read.
inline int BabelRecord = 0;
// Equipment-copy and boss-family runs started, weighted by their rate.
inline int CopyCount = 0;

// Puts the values above back to 0. A new game controller does this.
void ResetRunValues();

// Ten upper-case hexadecimal characters that stand for this device.
std::string GetDeviceIdentifier();

// The seed after `seed`; a fresh random one when `seed` is not positive.
int RefreshSeed(int seed);

}  // namespace idle::AppHelper
