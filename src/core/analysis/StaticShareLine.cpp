/*
 * Words the static share for one application: a pump gets the head caption and any other
 * application the pressure one, while the line is built from the share and the separators held in
 * the project's state.
 */
#include "core/analysis/StaticShareLine.h"

#include "core/analysis/ShownFigures.h"
#include "core/analysis/TFANFORMTexts.h"
#include "core/format/NumberFormat.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

namespace t = fanform_text;

std::string Text(const char* key) { return TFANFORMTexts().Text(key); }

}  // namespace

std::string StaticShareCaption(ApplicationCode application) {
  return Text(application == ApplicationCode::Pump ? t::StaticHeadLabel : t::StaticPressureLabel);
}

std::string StaticShareLine(const ProjectState& state, ApplicationCode application) {
  return StaticShareNoteText(state.StaticShare, application, SeparatorsOf(state));
}

}  // namespace fvx
