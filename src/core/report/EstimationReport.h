#pragma once
// The energy estimation report: the template filled object by object from what the wizard shows,
// the program setup and the graph pictures, into a prepared report that every output draws.
#include "core/report/PreparedReport.h"
#include "core/report/ReportSources.h"

namespace fvx {

struct ProjectState;

class EstimationReport {
 public:
  // Set only while an RTF export runs: word processors get neither the frames nor the lines.
  bool RtfExportActive = false;

  // Fills a copy of the template. Preparing switches the letterhead setting off.
  PreparedReport Prepare(ProjectState& state, const ReportSources& sources) const;
  // Fills or hides one template object, identified by its name; other objects are left alone.
  void EnergyReportBeforePrint(ReportObject& object, const ProjectState& state, const ReportSources& sources) const;
};

// The graph picture files the report shows on its second page, numbered 1 to 3; none (empty)
// when the run has no folder of its own.
std::string GraphPicturePath(const std::string& tempDir, int number);

}  // namespace fvx
