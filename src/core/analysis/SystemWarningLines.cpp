#include "core/analysis/SystemWarningLines.h"

#include "core/analysis/EnergyCalculation.h"
#include "core/analysis/TFANFORMTexts.h"
#include "core/format/NumberFormat.h"
#include "core/physics/SystemWarnings.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

namespace t = fanform_text;

std::string Text(const char* key) { return TFANFORMTexts().Text(key); }

std::string Line(const ProjectState& state, ApplicationCode application, const SystemWarning& warning) {
  const bool pump = application == ApplicationCode::Pump;
  const std::string percent = FormatGrouped(state, 0, static_cast<double>(warning.value * 100));
  const std::string at = Text(t::WarningAt) + FormatGrouped(state, 0, warning.flowPercent);
  switch (warning.kind) {
    case SystemWarningKind::MinimumSpeed:
      return at + Text(t::MinimumSpeedWarning) + percent + Text(t::MinimumSpeedWarningEnd);
    case SystemWarningKind::FarBelowBestEfficiency:
      return at + Text(pump ? t::PumpFlowWarning : t::FanFlowWarning) + percent +
             Text(pump ? t::PumpFlowWarningEnd : t::FanFlowWarningEnd);
    case SystemWarningKind::CustomControlOnStaticShare: return Text(t::CustomControlWarning);
  }
  return {};
}

}  // namespace

std::vector<std::string> SystemWarningLines(const ProjectState& state, ApplicationCode application) {
  if (!IsFanOrPump(application)) return {};
  const auto& duty = application == ApplicationCode::Pump ? state.PumpDutyCycle : state.FanDutyCycle;
  const bool customCompared = state.Custom1Selected || state.Custom2Selected;
  std::vector<std::string> lines;
  for (const SystemWarning& warning : SystemWarnings(SystemTermsOf(state), duty, customCompared)) {
    lines.push_back(Line(state, application, warning));
  }
  return lines;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

}  // namespace fvx
