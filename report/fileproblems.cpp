/*
 * Turns a failed file access into a few Portuguese words about why it failed. ReadProblemOf tries
 * the path step by step (does it exist, is it a folder, may it be read, does it open) and returns
 * the first obstacle it meets. WriteProblemOf looks at the target's folder and at the target
 * itself, and only when the path shows nothing wrong does it fall back to the error code of the
 * failed write. Both build their text from SystemErrorText, so the messages do not depend on the
 * process locale.
 */
#include "report/fileproblems.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace modPrint {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// A bare name such as "out.json" has an empty parent path; "." stands for the current folder
// there, so that status and access have a real folder to look at.
fs::path FolderOf(const fs::path& path) {
  const fs::path parent = path.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

std::string SystemErrorText(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
      return "o arquivo ou a pasta não existe";
    case EACCES:
    case EPERM:
      return "sem permissão";
    case EISDIR:
      return "é uma pasta";
    case ENOTDIR:
      return "um nome no caminho não é uma pasta";
    case ENOSPC:
      return "o disco está cheio";
    case EDQUOT:
      return "a cota de disco acabou";
    case EROFS:
      return "o sistema de arquivos é somente de leitura";
    case ENAMETOOLONG:
      return "o nome é longo demais";
    case EIO:
      return "erro de entrada e saída";
    case EFBIG:
      return "o arquivo passou do tamanho que o sistema de arquivos aceita";
    case EPIPE:
      return "quem lia a saída a fechou";
    case ENXIO:
    case ENODEV:
      return "o dispositivo não está disponível";
    case 0:
      // A failure the system gave no code for is still a failure, never "erro do sistema 0".
      return "a escrita falhou";
    default:
      return "erro do sistema " + std::to_string(errorNumber);
  }
}

std::optional<std::string> ReadProblemOf(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // The not_found case is tested before the general error, so a missing file gets its own message
  // rather than the one for a failed status call.
  if (status.type() == fs::file_type::not_found) {
    return "o arquivo " + Quoted(path) + " não existe";
  }
  if (error)
    return "não foi possível abrir " + Quoted(path) + ": " + SystemErrorText(error.value());
  if (fs::is_directory(status)) return Quoted(path) + " é uma pasta, não um arquivo";
  // A file that exists but may not be read is named for the missing permission, rather than for
  // whatever code the open below would leave.
  if (::access(path.c_str(), R_OK) != 0) {
    return "sem permissão de leitura para o arquivo " + Quoted(path);
  }
  // The last step really opens the file; if that still fails, the text comes from the errno the
  // failed open left behind.
  if (!std::ifstream(path, std::ios::binary)) {
    return "não foi possível abrir " + Quoted(path) + ": " + SystemErrorText(errno);
  }
  return std::nullopt;
}

std::string WriteProblemOf(const std::string& path, int errorNumber) {
  const fs::path target(path);
  const fs::path folder = FolderOf(target);
  std::error_code error;
  const fs::file_status folderStatus = fs::status(folder, error);
  if (folderStatus.type() == fs::file_type::not_found) {
    return "a pasta " + Quoted(folder) + " não existe";
  }
  // This applies only when status succeeded: something that exists under the folder's name but is
  // not a folder. When status failed for another reason, the later checks still run.
  if (!error && !fs::is_directory(folderStatus)) return Quoted(folder) + " não é uma pasta";
  // A folder already standing under the target's own name would make any write of a file there
  // fail.
  if (fs::is_directory(target, error)) return "já existe uma pasta com esse nome";
  if (::access(folder.c_str(), W_OK) != 0) {
    // A read-only mount refuses root too: permissions would not help there.
    if (errno == EROFS || errorNumber == EROFS) {
      return "a pasta " + Quoted(folder) + " está num sistema de arquivos somente de leitura";
    }
    return "sem permissão de escrita na pasta " + Quoted(folder);
  }
  // The path looks writable, so the write's own code decides the text: for example, ENOSPC gives
  // "o disco está cheio".
  return SystemErrorText(errorNumber);
}

}  // namespace modPrint
