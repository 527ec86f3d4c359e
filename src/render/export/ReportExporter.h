#pragma once
// Writes a prepared report in one of the seven export formats. Every file is written beside its
// final name and renamed over it only when complete, so a failed export leaves nothing
// half-written under the requested name (and an older file there stays whole).
#include <string>

#include "core/report/ExportFormat.h"
#include "core/report/PreparedReport.h"
#include "render/GraphPictures.h"

namespace fvx {

// Image formats get one picture per page at this resolution.
inline constexpr int ReportImageDpi = 150;

// `report` is taken by value: pictures that cannot be read are hidden in the copy.
// Image formats write page 1 to `path` and page 2 to SecondPagePath(path). The graph pictures
// of `drawn` are drawn from their graphs (see ReportPictures).
bool ExportPreparedReport(ExportFormat format, PreparedReport report, const std::string& path,
                          const DrawnGraphs& drawn = {});

}  // namespace fvx
