#pragma once

#include <string>

namespace modPrint {

// Whether writing `output` would write over the file `input` is read from ("-" for
// standard input): the same file by device and inode, whatever the spelling (a link,
// "./", another path to it). False when the output does not exist yet, and for anything
// but a regular file.
bool WritesOverInput(const std::string& output, const std::string& input);

}  // namespace modPrint
