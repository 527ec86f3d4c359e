/*
 * Puts each warning the physics finds into one line of text, in the order it finds them.
 * SystemWarnings decides what to warn of from the terms and the duty cycle; the code here picks
 * the sentence and fills in flow and percentage. For anything but a fan or a pump the list is
 * empty.
 */
#include "core/analysis/SystemWarningLines.h"

#include "core/analysis/TFANFORMTexts.h"
#include "core/physics/SystemWarnings.h"

namespace fvx {
namespace {

namespace t = fanform_text;

std::string Text(const char* key) { return TFANFORMTexts().Text(key); }

std::string Line(const SystemWarning& warning, ApplicationCode application, const Separators& separators) {
  const bool pump = application == ApplicationCode::Pump;
  // The value is a fraction, so 0.25 reads 25, while the flow below is already in percent.
  const std::string percent = FormatGrouped(separators, 0, static_cast<double>(warning.value * 100));
  const std::string at = Text(t::WarningAt) + FormatGrouped(separators, 0, warning.flowPercent);
  switch (warning.kind) {
    case SystemWarningKind::MinimumSpeed:
      return at + Text(t::MinimumSpeedWarning) + percent + Text(t::MinimumSpeedWarningEnd);
    case SystemWarningKind::FarBelowBestEfficiency:
      return at + Text(pump ? t::PumpFlowWarning : t::FanFlowWarning) + percent +
             Text(pump ? t::PumpFlowWarningEnd : t::FanFlowWarningEnd);
    // Its sentence is complete as it stands and takes neither flow nor percentage.
    case SystemWarningKind::CustomControlOnStaticShare: return Text(t::CustomControlWarning);
  }
  return {};
}

}  // namespace

std::vector<std::string> SystemWarningTexts(const SystemTerms& terms, const std::array<int, 10>& dutyCycle,
                                            bool customControlCompared, ApplicationCode application,
                                            const Separators& separators) {
  std::vector<std::string> lines;
  if (!IsFanOrPump(application)) return lines;
  for (const SystemWarning& warning : SystemWarnings(terms, dutyCycle, customControlCompared)) {
    lines.push_back(Line(warning, application, separators));
  }
  return lines;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string joined;
  // Setting the break before each later line leaves none at the end.
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

}  // namespace fvx
