#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Numeric network addresses. Nothing here causes any traffic.
namespace idle::NetworkHelper {

struct IPEndPoint {
  std::string Address;
  std::uint16_t Port = 0;

  bool operator==(const IPEndPoint&) const = default;
};

// Every address of the device's Ethernet interfaces.
std::vector<std::string> GetAddressIPs();

// Both throw std::invalid_argument unless given an IPv4 or IPv6 address and a port. The second
// splits its text at the last colon.
IPEndPoint ToIPEndPoint(std::string host, int port);
IPEndPoint ToIPEndPoint(const std::string& text);

}  // namespace idle::NetworkHelper
