/*
 * Names the real-system terms in the words of the application, head for a pump and pressure for
 * anything else. The note collects the terms in use as short phrases in a fixed order, then joins
 * them into one sentence; with no phrase collected it is empty.
 */
#include "core/analysis/SystemTermsLine.h"

#include <vector>

#include "core/analysis/TFANFORMTexts.h"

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
    // The last join stands only before the final term, so two terms get it alone and one term gets
    // no join.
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

std::string SystemTermsNoteText(const SystemTerms& terms, ApplicationCode application, const Separators& separators) {
  std::vector<std::string> named;
  const auto add = [&](bool given, const char* key, long double share) {
    if (!given) return;
    // Shares are fractions here, so 0.4 is written as 40.
    named.push_back(Text(key) + FormatGrouped(separators, 0, static_cast<double>(share * 100)) + " " +
                    Text(t::PercentUnit));
  };
  add(terms.staticShare > 0, ByApplication(application, t::StaticHeadTerm, t::StaticPressureTerm), terms.staticShare);
  add(terms.CurveGiven(), ByApplication(application, t::ShutoffHeadTerm, t::ShutoffPressureTerm), terms.shutoffHead);
  add(terms.minimumSpeed > 0, t::MinimumSpeedTerm, terms.minimumSpeed);
  // Full load, 1, is the default here rather than 0.
  add(terms.motorLoad != 1, t::MotorLoadTerm, terms.motorLoad);
  if (named.empty()) return {};
  return Text(t::TermsNoteStart) + Joined(named);
}

}  // namespace fvx
