#pragma once

namespace idle {

// The root of every message that travels on a bus. It carries nothing: a bus tells events apart
// by their exact class, and each event's own members are its message.
struct Event {};

}  // namespace idle
