#pragma once
// Gathers what the report copies from the wizard and the program setup as they stand now.
#include "core/report/ReportSources.h"

namespace fvx {

struct Estimate;
struct ProjectState;
class TFANFORM;
class TMULTIP;

ReportSources ReportSourcesOf(const TFANFORM& wizard, const TMULTIP& setup, const ProjectState& state);
// The same with the figures of `estimate` in place of those the wizard's fields show.
ReportSources ReportSourcesOf(const Estimate& estimate, const TFANFORM& wizard, const TMULTIP& setup,
                              const ProjectState& state);

}  // namespace fvx
