#pragma once
// Gathers what the report copies from the project and the program's settings in effect.
#include "core/report/ReportSources.h"

namespace fvx {

struct Estimate;
struct ProjectState;
struct StoredSetupTexts;

// The report of `estimate` for `project`: its customer texts and carbon choice under the setup's
// captions; `state` gives the units and currency in effect, `setup` the company's texts.
ReportSources ReportSourcesOf(const Estimate& estimate, const Project& project, const StoredSetupTexts& setup,
                              const ProjectState& state);

}  // namespace fvx
