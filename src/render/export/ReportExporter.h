#pragma once
// Writes a prepared report in one of the seven export formats. Every file is written beside its
// final name and renamed over it only when complete (see ReplaceFilesTogether), so a failed or
// killed export leaves nothing half-written under the requested name, and an older file there
// stays whole; the two pages of a picture export never stand beside pages of another export.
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
// 0 when written, else the system's error number (EIO when a page could not be encoded).
int WritePreparedReport(ExportFormat format, PreparedReport report, const std::string& path,
                        const DrawnGraphs& drawn = {});
// True when written.
bool ExportPreparedReport(ExportFormat format, PreparedReport report, const std::string& path,
                          const DrawnGraphs& drawn = {});

}  // namespace fvx
