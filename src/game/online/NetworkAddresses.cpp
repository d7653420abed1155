#include "game/online/NetworkAddresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if_arp.h>
#include <netpacket/packet.h>

#include <array>
#include <charconv>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

namespace idle::NetworkHelper {
namespace {

std::string AddressText(int family, const void* address) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(family, address, text.data(), text.size());
  return text.data();
}

template <class Address>
const Address* AddressOf(const ifaddrs& entry, int family) {
  if (!entry.ifa_addr || entry.ifa_addr->sa_family != family) return nullptr;
  return reinterpret_cast<const Address*>(entry.ifa_addr);
}

std::set<std::string> EthernetNames(const ifaddrs* entries) {
  std::set<std::string> names;
  for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
    const auto* link = AddressOf<sockaddr_ll>(*entry, AF_PACKET);
    if (link && link->sll_hatype == ARPHRD_ETHER) names.insert(entry->ifa_name);
  }
  return names;
}

}  // namespace

std::vector<std::string> GetAddressIPs() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> entries(first, freeifaddrs);

  const auto ethernet = EthernetNames(first);
  std::vector<std::string> addresses;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (!ethernet.contains(entry->ifa_name)) continue;
    if (const auto* v4 = AddressOf<sockaddr_in>(*entry, AF_INET)) {
      addresses.push_back(AddressText(AF_INET, &v4->sin_addr));
    } else if (const auto* v6 = AddressOf<sockaddr_in6>(*entry, AF_INET6)) {
      addresses.push_back(AddressText(AF_INET6, &v6->sin6_addr));
    }
  }
  return addresses;
}

IPEndPoint ToIPEndPoint(std::string host, int port) {
  if (!std::in_range<std::uint16_t>(port)) throw std::invalid_argument("not a port");
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  for (const int family : {AF_INET, AF_INET6}) {
    if (in6_addr address{}; inet_pton(family, host.c_str(), &address) == 1) {
      return {AddressText(family, &address), static_cast<std::uint16_t>(port)};
    }
  }
  throw std::invalid_argument("not a numeric address: " + host);
}

IPEndPoint ToIPEndPoint(const std::string& text) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos) throw std::invalid_argument("no port in " + text);
  int port = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data() + colon + 1, end, port);
  if (read.ec != std::errc{} || read.ptr != end) throw std::invalid_argument("not a port");
  return ToIPEndPoint(text.substr(0, colon), port);
}

}  // namespace idle::NetworkHelper
