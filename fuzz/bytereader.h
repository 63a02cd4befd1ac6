#pragma once

// Reads a fuzzer's input as the numbers a target asks for; past its end every byte is 0,
// so short inputs still describe a whole case.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fuzzing {

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

  // Two bytes spread evenly over [low, high].
  double Scaled(double low, double high) {
    const unsigned word = Byte() * 256u + Byte();
    return low + (high - low) * word / 65535.0;
  }

  // Eight bytes as they are: NaN, infinities and absurd sizes included.
  double Raw() {
    std::uint8_t bytes[8] = {};
    for (std::uint8_t& byte : bytes) byte = Byte();
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace fuzzing
