#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace idle {

// An id as 30 bits of time, 18 of process and 16 of counter.
struct IdStruct {
  IdStruct(std::uint32_t time, int process, std::uint16_t value);
  explicit IdStruct(std::int64_t id);

  std::int64_t ToLong() const;
  std::string ToString() const;

  std::uint32_t Time;
  int Process;
  std::uint16_t Value;
};

// An id as 28 bits of time, 18 of process and 18 of counter.
struct InstanceIdStruct {
  InstanceIdStruct(std::uint32_t time, int process, std::uint32_t value);
  InstanceIdStruct(int process, std::uint32_t value);
  explicit InstanceIdStruct(std::int64_t id);

  std::int64_t ToLong() const;
  std::string ToString() const;

  std::uint32_t Time;
  int Process;
  std::uint32_t Value;
};

// Makes ids that only grow, from the second and a counter within that second.
class IdGenerater {
 public:
  static constexpr int Mask18bit = 262143;
  static constexpr int MaxZone = 1024;

  static IdGenerater& Instance();
  IdGenerater();

  std::int64_t GenerateId();
  std::int64_t GenerateInstanceId();
  // Throws for a zone above MaxZone.
  std::int64_t GenerateUnitId(int zone);

  std::uint32_t TimeSince2020() const;
  std::uint32_t TimeSinceThisYear() const;

  void Dispose();

 private:
  struct Counter {
    void Start(std::uint32_t now, std::string_view name);
    // A second that runs out of values borrows the next one.
    void Step(std::uint32_t now, std::uint32_t limit, std::string_view name);

    std::uint32_t time = 0;
    std::uint32_t value = 0;
  };

  std::int64_t epoch2020_;
  std::int64_t epochThisYear_;
  Counter ids_;
  Counter instanceIds_;
  Counter unitIds_;
};

}  // namespace idle
