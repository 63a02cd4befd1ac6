#pragma once

#include <cstddef>

#include "memorial/document.h"
#include "memorial/memorial.h"

namespace memorial {

// One section's part of the memorial: the section drawn to scale, the materials, the
// forces, the method, the strain plane and its forces, the rules, the warnings, the N–M
// curve and the verdict; for a refusal, the data as given and why. `index` and `count`
// number the section among those of the document.
Part SectionPart(const MemorialSection& section, const MemorialHeader& header, std::size_t index,
                 std::size_t count);

// The data of a column as given, for a refusal: sides, d' or cover, Nd, the moments when
// asked, and the materials named.
Table GivenDataTable(const nbr::ColumnInput& input, bool withMoments,
                     const modRun::NumberFormat& format);

// How the listing names a section: its own title, else the document's, else a plain one.
std::string SectionName(const MemorialSection& section, const MemorialHeader& header,
                        std::size_t index);

// The title a section's pages carry: its name, and the storey when the table gives one
// ("Pilar P1 – Térreo"), since a building has a P1 on every storey.
std::string PartTitle(const MemorialSection& section, const MemorialHeader& header,
                      std::size_t index);

}  // namespace memorial
