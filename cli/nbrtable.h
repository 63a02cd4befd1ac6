#pragma once

#include <vector>

#include "calc/numberformat.h"
#include "cli/tablerunner.h"
#include "memorial/memorial.h"
#include "tables/columntexts.h"
#include "tables/nbrinputs.h"
#include "tables/resultcolumns.h"
#include "tables/tableheader.h"

namespace cli {

// Every result column check and design write to a table, so a table they wrote reads back.
std::vector<std::string> NbrResultNames();

// The result columns and the row computation. Each row's texts go over `commandLine`,
// the options given with --table. check adds MRd, util, MRd_x, MRd_y, MRd_xx, MRd_yy,
// util_aprox, util_min, Md_design, M1d_min, gamma_n, domain, x; design adds layout, n, phi,
// As, rho, util, util_min; a member the slenderness and situations instead; both end with
// stirrups, ties, warnings, verdict, status. The headers carry the units ("MRd (kN·cm)"),
// and a name that would repeat a column of the table gets _verif (check) or _dim
// (design). The numbers are rounded for people unless `precision` is Full. warnings holds
// the warnings a single section prints, joined by " | "; status is "ok", or what kept the
// row from an answer, or why its verdict is falha.
// With `sections`, every row is also kept as a memorial section, titled by the row's
// identification or its line; a row that could not be read is kept with its reason.
// A row passes (RowResult::ok) when its verdict is ok.
RowWork CheckWork(const tables::TableHeader& header, const tables::ColumnTexts& commandLine,
                  const modRun::NumberFormat& format, tables::Precision precision,
                  std::vector<memorial::MemorialSection>* sections = nullptr);
RowWork DesignWork(const tables::TableHeader& header, const tables::ColumnTexts& commandLine,
                   const modRun::NumberFormat& format, tables::Precision precision,
                   std::vector<memorial::MemorialSection>* sections = nullptr);

}  // namespace cli
