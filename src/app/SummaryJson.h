#pragma once
// The plant summary as JSON: {"projects": [...], "totals": [...], "powerTotals": [...]}, where
// each project's "estimate" is the object `--estimate --json` prints for that file alone. The
// projects are written as they come, so the output does not wait for the whole summary.
#include <iosfwd>

namespace fvx {

class PlantSummary;
struct ProjectOutcome;

class SummaryJsonWriter {
 public:
  explicit SummaryJsonWriter(std::ostream& out);
  void Project(const ProjectOutcome& outcome);
  // The totals of `summary`, and the end of the document.
  void Finish(const PlantSummary& summary);

 private:
  std::ostream& out_;
  bool first_ = true;
};

}  // namespace fvx
