#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace cli {

// The IDs of a table's rows, each kept as a 64-bit hash and the line it came on (12
// bytes a slot, in an open-addressing table at most 70 % full), so a million distinct
// IDs cost about 25 MB, and 38 MB while the table doubles. Two different IDs with the same hash
// would pass for a repeat; with 64 bits that takes some 10^9 rows to become likely.
class RepeatedIds {
 public:
  // The line where `id` came first, or nullopt when it is new (it is then kept with
  // `line`).
  std::optional<std::size_t> seen(std::string_view id, std::size_t line);

 private:
  void grow();

  std::vector<std::uint64_t> hashes_;  // 0 for an empty slot
  std::vector<std::uint32_t> lines_;
  std::size_t count_ = 0;
};

}  // namespace cli
