#pragma once

#include <vector>

#include "calc/numberformat.h"
#include "cli/tablerunner.h"
#include "tables/tableheader.h"

namespace cli {

// The columns batch reads, in this order: b, d, As1, Nd (required), fcd, fyd, dl, Md.
const std::vector<tables::InputColumn>& BatchInputs();

struct BatchSettings {
  bool exact = false;
};

// The result columns for this header and what each row gets: ro, MRdx, x, NRd, domain,
// status, then util with an Md column, then x_exact and MRd_exact with --exact.
RowWork BatchWork(const tables::TableHeader& header, const BatchSettings& settings,
                  const modRun::NumberFormat& format);

}  // namespace cli
