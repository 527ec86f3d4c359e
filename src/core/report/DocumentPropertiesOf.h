#pragma once
// The report's document properties: titled by the project name (the program's title when the
// project has none), authored by the first line of the setup's "Prepared by" text (else of the
// company text), created by the program and its version, in the language of the windows' texts.
#include "core/report/PreparedReport.h"
#include "core/report/ReportSources.h"

namespace fvx {

struct ProjectState;

DocumentProperties DocumentPropertiesOf(const ProjectState& state, const ReportSources& sources);

}  // namespace fvx
