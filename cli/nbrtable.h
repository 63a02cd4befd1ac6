#pragma once

#include <vector>

#include "calc/numberformat.h"
#include "cli/columntexts.h"
#include "cli/resultcolumns.h"
#include "cli/tableheader.h"
#include "cli/tablerunner.h"
#include "memorial/memorial.h"

namespace cli {

// The columns check --table and design --table read: b, d, dl (or d'), As1 (check only),
// Nd, Md, fck, fcd, steel, fyk, fyd, diagram.
std::vector<InputColumn> NbrInputs(bool withAs1);

// A row's texts under the columns NbrInputs lists, at the same positions; the row's blank
// cells are left out, so the command line's take their place.
ColumnTexts RowTexts(const RowCells& cells, bool withAs1);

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
RowWork CheckWork(const TableHeader& header, const ColumnTexts& commandLine,
                  const modRun::NumberFormat& format, Precision precision,
                  std::vector<memorial::MemorialSection>* sections = nullptr);
RowWork DesignWork(const TableHeader& header, const ColumnTexts& commandLine,
                   const modRun::NumberFormat& format, Precision precision,
                   std::vector<memorial::MemorialSection>* sections = nullptr);

}  // namespace cli
