/*
 * Asks a time server over UDP for the time in milliseconds. Ask sends one SNTP packet and reads
 * the reply into the same buffer, and GetNetworkTime turns two of its fields into a number.
 * Failures are thrown up to GetNetworkTime, which logs a warning and returns 0, so a caller must
 * take 0 as no answer.
 */
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "core/Log.h"
#include "core/TimeHelper.h"

namespace idle::TimeHelper {
namespace {

using SntpPacket = std::array<std::uint8_t, 48>;

constexpr std::uint8_t kClientRequest = 27;
constexpr std::size_t kTransmitSeconds = 40;
constexpr std::size_t kTransmitFraction = 44;
constexpr timeval kTimeout{.tv_sec = 3, .tv_usec = 0};

// Closes the descriptor on each way out of Ask, exceptions included. A copy would close it a
// second time.
struct Socket {
  ~Socket() {
    if (descriptor >= 0) close(descriptor);
  }
  int descriptor;
};

SntpPacket Ask(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
    throw std::runtime_error(gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, &freeaddrinfo);

  const Socket udp{socket(address->ai_family, address->ai_socktype, address->ai_protocol)};
  SntpPacket packet{kClientRequest};
  // Without the timeout a lost datagram would leave recv waiting for good. connect fixes the peer,
  // so datagrams from other addresses are not delivered.
  if (udp.descriptor < 0 ||
      setsockopt(udp.descriptor, SOL_SOCKET, SO_RCVTIMEO, &kTimeout, sizeof kTimeout) != 0 ||
      connect(udp.descriptor, address->ai_addr, address->ai_addrlen) != 0 ||
      send(udp.descriptor, packet.data(), packet.size(), 0) < 0) {
    throw std::system_error(errno, std::generic_category());
  }
  const auto received = recv(udp.descriptor, packet.data(), packet.size(), 0);
  if (received < 0) throw std::system_error(errno, std::generic_category());
  if (received != std::ssize(packet)) throw std::runtime_error("The reply is too short");
  return packet;
}

std::int64_t BigEndianAt(const SntpPacket& packet, std::size_t offset) {
  std::int64_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | packet[offset + i];
  return value;
}

}  // namespace

std::int64_t GetNetworkTime(const std::string& host, int port) {
  try {
    const auto reply = Ask(host, port);
    // The fraction counts in units of 2^-32 seconds: 0x80000000 * 1000 >> 32 is 500. Nothing is
    // subtracted, so the count starts where SNTP's does, in 1900.
    return BigEndianAt(reply, kTransmitSeconds) * 1000 +
           (BigEndianAt(reply, kTransmitFraction) * 1000 >> 32);
  } catch (const std::exception& failure) {
    Log::Warning(std::string("获取网络时间失败: ") + failure.what());
    return 0;
  }
}

}  // namespace idle::TimeHelper
