/*
 * Detects repeated row IDs with a linear-probing hash set whose size is a power of two, starting
 * at 1024 slots and doubling. seen probes from hash & mask until it meets the same hash, which
 * counts as a repeat, or an empty slot, where the new ID is stored.
 */
#include "cli/repeatedids.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace cli {
namespace {

std::uint64_t HashOf(std::string_view id) {
  const std::uint64_t hash = std::hash<std::string_view>{}(id);
  // A real hash of 0 becomes 1, so it can still be stored and still matches itself.
  return hash == 0 ? 1 : hash;  // 0 marks an empty slot
}

}  // namespace

std::optional<std::size_t> RepeatedIds::seen(std::string_view id, std::size_t line) {
  // Growing before the insert keeps the table at most 70 % full: with 1024 slots, the 717th ID
  // triggers a grow because 7170 > 7168. An empty table grows on the first call.
  if (10 * (count_ + 1) > 7 * hashes_.size()) grow();
  const std::uint64_t hash = HashOf(id);
  const std::size_t mask = hashes_.size() - 1;
  // The probe always ends, because the fill limit leaves empty slots.
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    if (hashes_[slot] == hash) return lines_[slot];
    if (hashes_[slot] != 0) continue;
    hashes_[slot] = hash;
    // Lines beyond 32 bits are named by the largest one; no table gets there.
    lines_[slot] = static_cast<std::uint32_t>(
        std::min<std::size_t>(line, std::numeric_limits<std::uint32_t>::max()));
    ++count_;
    return std::nullopt;
  }
}

void RepeatedIds::grow() {
  std::vector<std::uint64_t> hashes(hashes_.empty() ? 1024 : 2 * hashes_.size(), 0);
  std::vector<std::uint32_t> lines(hashes.size(), 0);
  const std::size_t mask = hashes.size() - 1;
  for (std::size_t old = 0; old < hashes_.size(); ++old) {
    if (hashes_[old] == 0) continue;
    // Reinsertion needs only the stored hashes, not the ID texts, and count_ stays the same.
    std::size_t slot = hashes_[old] & mask;
    while (hashes[slot] != 0) slot = (slot + 1) & mask;
    hashes[slot] = hashes_[old];
    lines[slot] = lines_[old];
  }
  hashes_ = std::move(hashes);
  lines_ = std::move(lines);
}

}  // namespace cli
