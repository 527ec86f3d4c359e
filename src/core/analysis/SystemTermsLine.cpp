#include "core/analysis/SystemTermsLine.h"

#include <vector>

#include "core/analysis/TFANFORMTexts.h"
#include "core/format/NumberFormat.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

namespace t = fanform_text;

std::string Text(const char* key) { return TFANFORMTexts().Text(key); }

const char* ByApplication(ApplicationCode application, const char* pump, const char* fan) {
  return application == ApplicationCode::Pump ? pump : fan;
}

// "a, b and c".
std::string Joined(const std::vector<std::string>& terms) {
  std::string joined;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (i > 0) joined += i + 1 == terms.size() ? Text(t::TermsLastJoin) : ", ";
    joined += terms[i];
  }
  return joined;
}

}  // namespace

std::string StaticShareCaption(ApplicationCode application) {
  return Text(ByApplication(application, t::StaticHeadLabel, t::StaticPressureLabel));
}

std::string ShutoffHeadCaption(ApplicationCode application) {
  return Text(ByApplication(application, t::ShutoffHeadLabel, t::ShutoffPressureLabel));
}

std::string SystemTermsLine(const ProjectState& state, ApplicationCode application) {
  std::vector<std::string> terms;
  const auto add = [&](bool given, const char* key, double percent) {
    if (given) terms.push_back(Text(key) + FormatGrouped(state, 0, percent) + " " + Text(t::PercentUnit));
  };
  add(state.StaticShare > 0, ByApplication(application, t::StaticHeadTerm, t::StaticPressureTerm), state.StaticShare);
  add(state.ShutoffHead > 0, ByApplication(application, t::ShutoffHeadTerm, t::ShutoffPressureTerm), state.ShutoffHead);
  add(state.MinimumSpeed > 0, t::MinimumSpeedTerm, state.MinimumSpeed);
  add(state.MotorLoad != 100, t::MotorLoadTerm, state.MotorLoad);
  if (terms.empty()) return {};
  return Text(t::TermsNoteStart) + Joined(terms);
}

}  // namespace fvx
