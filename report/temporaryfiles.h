#pragma once

#include <string>

namespace modPrint {

// Temporary files that an interrupted program must not leave behind: SaveFile writes
// beside its target and renames only when done, so a SIGINT or SIGTERM midway would
// otherwise leave the hidden file there.

// Holds `path` until it is let go; -1 (nothing held) when every place is taken or the
// path is too long, and the file is then only removed by its owner.
int HoldTemporary(const std::string& path);
void LetGoTemporary(int held);

// On SIGINT and SIGTERM, removes every held file and then ends the program as the signal
// would have. A signal the program was started with ignored stays ignored.
void RemoveTemporariesOnSignals();

}  // namespace modPrint
