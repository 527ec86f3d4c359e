#pragma once
// The two-page "Standard Report" template of the energy estimation report: every object with its
// place, size, font, alignment and template text, before any filling.
#include "core/report/PreparedReport.h"

namespace fvx {

// Built once; every preparation starts from a copy.
const PreparedReport& EnergyReportTemplate();

// The font of the small print: the incentive note, the CO2 line, the disclaimer, the warnings.
inline constexpr ReportFont ReportSmallFont{8, false, false};

// The flow steps of the duty-cycle rows, top row first: the suffixes of TIMEH_ and TIMEP_.
inline constexpr int ReportFlowSteps[10] = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

}  // namespace fvx
