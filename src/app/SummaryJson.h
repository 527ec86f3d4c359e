#pragma once
// The plant summary as JSON: {"projects": [...], "totals": [...], "powerTotals": [...]}, where
// each project's "estimate" is the object `--estimate --json` prints for that file alone. The
// projects are written as they come, so the output does not wait for the whole summary.
#include <iosfwd>
#include <string>

namespace fvx {

class PlantSummary;
struct ProjectOutcome;

class SummaryJsonWriter {
 public:
  explicit SummaryJsonWriter(std::ostream& out);
  // The project's object, made on any thread; Write puts it in the document.
  static std::string ProjectText(const ProjectOutcome& outcome);
  void Write(const std::string& projectText);
  void Project(const ProjectOutcome& outcome) { Write(ProjectText(outcome)); }
  // The totals of `summary`, and the end of the document.
  void Finish(const PlantSummary& summary);

 private:
  std::ostream& out_;
  bool first_ = true;
};

}  // namespace fvx
