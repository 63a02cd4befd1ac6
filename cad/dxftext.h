#pragma once

#include <string>
#include <string_view>

namespace cad {

// A UTF-8 label as a DXF R12 string in the ANSI_1252 code page: φ and Ø as %%c, the
// diameter sign CAD programs draw; the other characters of Windows-1252 as its bytes;
// the rest as \U+XXXX, which AutoCAD reads. A control character (a line break among them)
// would split the group and break the file: it becomes a space. A caret is written "^ ",
// as R12 reads a caret before a letter as a control character. Invalid UTF-8 becomes "?".
std::string DxfText(std::string_view utf8);

}  // namespace cad
