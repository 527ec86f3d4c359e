#include "app/EstimateJson.h"

#include <cmath>
#include <utility>

#include "core/physics/SystemTerms.h"
#include "core/shell/EstimatePage.h"

namespace fvx {
namespace {

using Json = nlohmann::ordered_json;

// A whole percentage reads as one ("30", not "30.0").
Json Percentage(double value) {
  const double whole = std::round(value);
  return whole == value ? Json(static_cast<long long>(whole)) : Json(value);
}

// The terms only where one other than the static share is in use, and the warnings only where
// there is one, so that a project without them prints what it printed before they came in.
void AddRealSystem(const EstimatePage& page, Json& estimate) {
  if (SystemTermsOf(page.staticShare, page.motorLoad, page.minimumSpeed, page.shutoffHead).BeyondStaticShare()) {
    estimate["motorLoad"] = Percentage(page.motorLoad);
    estimate["minimumSpeed"] = Percentage(page.minimumSpeed);
    estimate["shutoffHead"] = Percentage(page.shutoffHead);
  }
  if (!page.warnings.empty()) estimate["warnings"] = page.warnings;
}

const char* LifePaybackKindName(LifePaybackKind kind) {
  switch (kind) {
    case LifePaybackKind::Years: return "Years";
    case LifePaybackKind::Immediately: return "Immediately";
    case LifePaybackKind::Never: return "Never";
  }
  return "Never";
}

// Each compared method's money over the drive's life; a figure there is none of is null, with
// the kind that has none beside it.
Json LifeJson(const EstimatePage& page) {
  Json methods = Json::array();
  for (const ResultEntry& row : page.rows) {
    if (!row.life) continue;
    const LifeFigures& life = *row.life;
    Json method = {{"method", row.method}, {"netPresentValue", life.netPresentValue}};
    if (life.internalRateOfReturn) {
      method["internalRateOfReturn"] = *life.internalRateOfReturn * 100;
    } else {
      // No rate brings the value to 0: the drive costs nothing net, or saves nothing.
      const bool free = life.discountedPayback.kind == LifePaybackKind::Immediately;
      method["internalRateOfReturn"] = nullptr;
      method["internalRateOfReturnKind"] = free ? "Immediately" : "Never";
    }
    const LifePayback& payback = life.discountedPayback;
    if (payback.kind == LifePaybackKind::Years) {
      method["discountedPayback"] = payback.years;
    } else {
      method["discountedPayback"] = nullptr;
      method["discountedPaybackKind"] = LifePaybackKindName(payback.kind);
    }
    methods.push_back(std::move(method));
  }
  return {{"years", page.life.years},
          {"discountRate", Percentage(page.life.discountRate)},
          {"priceRise", Percentage(page.life.priceRise)},
          {"methods", std::move(methods)}};
}

// The installed control and the life only where the project gives them, so that a project
// without them prints what it printed before they came in.
void AddLife(const EstimatePage& page, Json& estimate) {
  if (!page.installedControl.empty()) estimate["installedControl"] = page.installedControl;
  if (page.life.years > 0) estimate["life"] = LifeJson(page);
}

}  // namespace

Json MessagesJson(const std::vector<ShownMessage>& messages) {
  Json list = Json::array();
  for (const ShownMessage& message : messages) {
    list.push_back({{"kind", MessageKindName(message.kind)}, {"text", message.text}});
  }
  return list;
}

nlohmann::ordered_json EstimateJson(const EstimatePage& page) {
  const auto number = [&page](double value) { return page.complete ? Json(value) : Json(nullptr); };
  const auto steps = [&page](const StepArray& values) { return page.complete ? Json(values) : Json(nullptr); };
  Json costList = Json::array(), rows = Json::array(), overview = Json::array();
  for (const auto& c : page.costList) {
    costList.push_back({{"method", c.method}, {"value", c.value}, {"annualCost", number(c.annualCost)}});
  }
  for (const auto& r : page.rows) {
    rows.push_back({{"method", r.method},
                    {"saving", r.saving},
                    {"savingValue", number(r.savingValue)},
                    {"payback", r.payback},
                    {"paybackRed", r.paybackRed},
                    {"kwh", r.kwh},
                    {"co2", r.co2}});
  }
  for (const auto& o : page.overview) {
    overview.push_back({{"method", o.method},
                        {"stepPower", steps(o.stepPower)},
                        {"stepHourCost", steps(o.stepHourCost)},
                        {"stepYearCost", steps(o.stepYearCost)},
                        {"annualCost", number(o.annualCost)}});
    if (o.speed) overview.back()["speed"] = steps(*o.speed);
    if (o.relativeEfficiency) overview.back()["relativeEfficiency"] = steps(*o.relativeEfficiency);
  }
  Json estimate = {{"application", page.application},
                   {"annualHours", page.annualHours},
                   {"totalHours", page.totalHours},
                   {"dutyCycle", page.dutyCycle},
                   {"staticShare", Percentage(page.staticShare)},
                   {"costList", std::move(costList)},
                   {"rows", std::move(rows)},
                   {"weightLabel", page.weightLabel},
                   {"co2Label", page.co2Label},
                   {"overview", std::move(overview)}};
  AddRealSystem(page, estimate);
  AddLife(page, estimate);
  return estimate;
}

}  // namespace fvx
