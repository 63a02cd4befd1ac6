/*
 * Appends blocks to a vector the caller owns, numbering each heading from a counter that starts at
 * 1, so the first heading reads "1 text" and the next "2 text".
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "memorial/document.h"

namespace memorial {

// Adds a part's blocks, numbering its items in order.
class Outline {
 public:
  explicit Outline(std::vector<Block>& blocks) : blocks_(blocks) {}

  void heading(const std::string& text) {
    blocks_.push_back(Heading{std::to_string(++number_) + " " + text, HeadingLevel::Item});
  }
  template <typename Item>
  void add(Item item) {
    blocks_.push_back(std::move(item));
  }
  void add(std::vector<Block> items) {
    for (Block& item : items) blocks_.push_back(std::move(item));
  }

 private:
  // Held by reference, so the vector must outlive the Outline.
  std::vector<Block>& blocks_;
  int number_ = 0;
};

}  // namespace memorial
