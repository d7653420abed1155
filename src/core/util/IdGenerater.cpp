/*
 * Builds 64-bit ids by packing a count of seconds, a process number and a counter, and takes them
 * apart again. Each of the three kinds of id has its own Counter, started in the constructor once
 * both epochs are set. Making an id steps that Counter against the clock and packs what it then
 * holds. Plain and unit ids count seconds from 2020, instance ids from the start of the year in
 * which the generator was made.
 */
#include "core/util/IdGenerater.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/Log.h"
#include "core/TimeHelper.h"

namespace idle {
namespace {

constexpr int kProcessBits = 18;
constexpr int kValueBits = 16;
constexpr int kInstanceValueBits = 18;
constexpr int kZoneShift = 24;
constexpr std::uint32_t kValueLimit = 65535;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

std::int64_t Pack(std::int64_t time, std::int64_t process, std::int64_t value, int valueBits) {
  // Nothing is masked, so process and value must fit their widths or they spill into the field
  // above. Time 1, process 0 and value 5 with 16 value bits give 2^34 + 5.
  return time << (kProcessBits + valueBits) | process << valueBits | value;
}

std::uint32_t TimeOf(std::int64_t id, int valueBits) {
  // A time of 2^29 or more sets the sign bit of the id; the unsigned shift keeps the result from
  // filling with ones.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(id) >> (kProcessBits + valueBits));
}

int ProcessOf(std::int64_t id, int valueBits) {
  return static_cast<int>(id >> valueBits & IdGenerater::Mask18bit);
}

std::int64_t NewYearMilliseconds(int year) {
  return (DateTime{.Year = year}.Ticks() - TimeHelper::epoch) / TimeHelper::kTicksPerSecond *
         kMillisecondsPerSecond;
}

std::uint32_t SecondsSince(std::int64_t milliseconds) {
  // A clock that stands before the epoch gives 0 instead of a huge unsigned number.
  return static_cast<std::uint32_t>(
      std::max<std::int64_t>(TimeHelper::ClientNow() - milliseconds, 0) / kMillisecondsPerSecond);
}

}  // namespace

IdStruct::IdStruct(std::uint32_t time, int process, std::uint16_t value)
    : Time(time), Process(process), Value(value) {}

IdStruct::IdStruct(std::int64_t id)
    : IdStruct(TimeOf(id, kValueBits), ProcessOf(id, kValueBits), static_cast<std::uint16_t>(id)) {}

std::int64_t IdStruct::ToLong() const { return Pack(Time, Process, Value, kValueBits); }

std::string IdStruct::ToString() const {
  return fmt::format("process: {0}, time: {1}, value: {2}", Process, Time, Value);
}

InstanceIdStruct::InstanceIdStruct(std::uint32_t time, int process, std::uint32_t value)
    : Time(time), Process(process), Value(value) {}

InstanceIdStruct::InstanceIdStruct(int process, std::uint32_t value)
    : InstanceIdStruct(0, process, value) {}

InstanceIdStruct::InstanceIdStruct(std::int64_t id)
    : InstanceIdStruct(TimeOf(id, kInstanceValueBits), ProcessOf(id, kInstanceValueBits),
                       static_cast<std::uint32_t>(id & IdGenerater::Mask18bit)) {}

std::int64_t InstanceIdStruct::ToLong() const {
  return Pack(Time, Process, Value, kInstanceValueBits);
}

std::string InstanceIdStruct::ToString() const {
  return fmt::format("process: {0}, value: {1} time: {2}", Process, Value, Time);
}

void IdGenerater::Counter::Start(std::uint32_t now, std::string_view name) {
  if (now == 0) Log::Warning(fmt::format("{0} less than 0: {1}", name, now));
  time = std::max(now, 1u);
}

void IdGenerater::Counter::Step(std::uint32_t now, std::uint32_t limit, std::string_view name) {
  // A clock that stands still or goes back leaves `time` alone and uses up the next value. When
  // `value` reaches `limit`, `time` moves on by a second and `value` restarts at 0; counting goes
  // on there until the clock has passed it. A limit of 65535 thus hands out values up to 65534.
  if (now > time) {
    *this = {.time = now};
  } else if (++value >= limit) {
    *this = {.time = time + 1};
    Log::Error(fmt::format("{0} count per sec overflow: {1} {2}", name, now, time));
  }
}

IdGenerater& IdGenerater::Instance() {
  static IdGenerater instance;
  return instance;
}

IdGenerater::IdGenerater()
    : epoch2020_(NewYearMilliseconds(2020)),
      epochThisYear_(NewYearMilliseconds(TimeHelper::LocalNow().Year)) {
  instanceIds_.Start(TimeSinceThisYear(), "lastInstanceIdTime");
  ids_.Start(TimeSince2020(), "lastIdTime");
  unitIds_.Start(TimeSince2020(), "lastUnitIdTime");
}

std::int64_t IdGenerater::GenerateId() {
  ids_.Step(TimeSince2020(), kValueLimit, "id");
  return Pack(ids_.time, 0, ids_.value, kValueBits);
}

std::int64_t IdGenerater::GenerateInstanceId() {
  instanceIds_.Step(TimeSinceThisYear(), Mask18bit, "instanceid");
  return Pack(instanceIds_.time, 0, instanceIds_.value, kInstanceValueBits);
}

std::int64_t IdGenerater::GenerateUnitId(int zone) {
  if (zone > MaxZone) throw std::out_of_range(fmt::format("zone > MaxZone: {0}", zone));
  unitIds_.Step(TimeSince2020(), kValueLimit, "unitid");
  // The zone lands inside the process bits, eight above their lowest: zone 1 reads back through
  // IdStruct as process 256.
  return Pack(unitIds_.time, 0, unitIds_.value, kValueBits) + (std::int64_t{zone} << kZoneShift);
}

std::uint32_t IdGenerater::TimeSince2020() const { return SecondsSince(epoch2020_); }
std::uint32_t IdGenerater::TimeSinceThisYear() const { return SecondsSince(epochThisYear_); }

void IdGenerater::Dispose() {
  epoch2020_ = 0;
  epochThisYear_ = 0;
  ids_.value = 0;
}

}  // namespace idle
