/*
 * Collects the words and separators an estimate is shown with from the project and the text
 * tables. The currency symbol and the custom method titles pass through bounded texts of 10 and
 * 30, while the title of the project's own carbon source is taken as it is.
 */
#include "core/analysis/ProjectWording.h"

#include "core/analysis/TFANFORMTexts.h"
#include "core/setup/SetCurrencyMode.h"
#include "core/setup/TMULTIPTexts.h"
#include "core/text/BoundedText.h"

namespace fvx {
namespace {

// A choice read from a file keeps any number; the setup shows one of its buttons for it.
int InRangeOr(int value, int last, int fallback) { return value >= 0 && value <= last ? value : fallback; }

}  // namespace

EstimateWording ProjectWordingOf(const Project& project, const Separators& separators) {
  EstimateWording wording;
  wording.separators = separators;
  const ProjectCurrency& currency = project.currency;
  wording.currency = BoundedText<10>(CurrencySymbolOf(currency.mode, currency.customSymbol)).str();
  wording.custom1Title = BoundedText<30>(project.custom1.title).str();
  wording.custom2Title = BoundedText<30>(project.custom2.title).str();
  const TextTable& setup = TMULTIPTexts();
  CarbonSourceChoice& carbon = wording.carbon;
  carbon.source = {setup.Text(tmultip_text::Coal), setup.Text(tmultip_text::NaturalGas), setup.Text(tmultip_text::Oil),
                   project.carbon.title};
  // The index follows the order of the sources above, so 3 ticks the project's own title. A stored
  // 7 falls back to 0, coal, which also keeps the index inside the array.
  carbon.checked[InRangeOr(static_cast<int>(project.carbon.source), 3, 0)] = true;
  carbon.pounds = setup.Text(tmultip_text::Lbs);
  carbon.kilograms = setup.Text(tmultip_text::Kg);
  carbon.introduction = TFANFORMTexts().Text(fanform_text::CarbonIntroduction);
  // Checked before the cast, so only 0 or 1 gets through; a stored 2 becomes 0.
  wording.weight = static_cast<CarbonWeight>(InRangeOr(static_cast<int>(project.carbon.weight), 1, 0));
  return wording;
}

}  // namespace fvx
