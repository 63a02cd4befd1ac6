#pragma once

#include <optional>
#include <string>

namespace modPrint {

// Why a file cannot be read, in Portuguese ("o arquivo … não existe", "… é uma pasta",
// "sem permissão de leitura"); nullopt when it can be opened.
std::optional<std::string> ReadProblemOf(const std::string& path);

// Why a file could not be written there, in Portuguese: a missing folder, a folder in
// the file's place, no permission, a full disk. `errorNumber` is the system's error
// code of the failed write, used where the path itself shows nothing wrong.
std::string WriteProblemOf(const std::string& path, int errorNumber);

// The system's error code as a few Portuguese words, whatever the process locale.
std::string SystemErrorText(int errorNumber);

}  // namespace modPrint
