#include "app/EstimateJson.h"

#include <cmath>

#include "app/JsonWriter.h"
#include "core/physics/SystemTerms.h"
#include "core/shell/EstimatePage.h"

namespace fvx {
namespace {

// A whole percentage reads as one ("30", not "30.0").
void WritePercentage(JsonWriter& json, std::string_view key, double value) {
  const double whole = std::round(value);
  json.Key(key);
  if (whole == value) {
    json.Value(static_cast<long long>(whole));
  } else {
    json.Value(value);
  }
}

// The terms only where one other than the static share is in use, and the warnings only where
// there is one, so that the JSON of a project without them keeps the members its readers know.
void WriteRealSystem(JsonWriter& json, const EstimatePage& page) {
  if (SystemTermsOf(page.staticShare, page.motorLoad, page.minimumSpeed, page.shutoffHead).BeyondStaticShare()) {
    WritePercentage(json, "motorLoad", page.motorLoad);
    WritePercentage(json, "minimumSpeed", page.minimumSpeed);
    WritePercentage(json, "shutoffHead", page.shutoffHead);
  }
  if (!page.warnings.empty()) json.Member("warnings", page.warnings);
}

const char* LifePaybackKindName(LifePaybackKind kind) {
  switch (kind) {
    case LifePaybackKind::Years: return "Years";
    case LifePaybackKind::Immediately: return "Immediately";
    case LifePaybackKind::Never: return "Never";
  }
  return "Never";
}

// A compared method's money over the drive's life; a figure there is none of is null, with the
// kind that has none beside it.
void WriteLifeMethod(JsonWriter& json, const std::string& method, const LifeFigures& life) {
  json.Object().Member("method", method).Member("netPresentValue", life.netPresentValue);
  if (life.internalRateOfReturn) {
    json.Member("internalRateOfReturn", *life.internalRateOfReturn * 100);
  } else {
    // No rate brings the value to 0: the drive costs nothing net, or saves nothing.
    const bool free = life.discountedPayback.kind == LifePaybackKind::Immediately;
    json.Member("internalRateOfReturn", nullptr).Member("internalRateOfReturnKind", free ? "Immediately" : "Never");
  }
  const LifePayback& payback = life.discountedPayback;
  if (payback.kind == LifePaybackKind::Years) {
    json.Member("discountedPayback", payback.years);
  } else {
    json.Member("discountedPayback", nullptr).Member("discountedPaybackKind", LifePaybackKindName(payback.kind));
  }
  json.End();
}

void WriteLife(JsonWriter& json, const EstimatePage& page) {
  json.Key("life").Object().Member("years", page.life.years);
  WritePercentage(json, "discountRate", page.life.discountRate);
  WritePercentage(json, "priceRise", page.life.priceRise);
  json.Key("methods").Array();
  for (const ResultEntry& row : page.rows) {
    if (row.life) WriteLifeMethod(json, row.method, *row.life);
  }
  json.End().End();
}

// The installed control and the life only where the project gives them, so that the JSON of a
// project without them keeps the members its readers know.
void WriteControlAndLife(JsonWriter& json, const EstimatePage& page) {
  if (!page.installedControl.empty()) json.Member("installedControl", page.installedControl);
  if (page.life.years > 0) WriteLife(json, page);
}

// The figures after a step the estimate could not compute are null.
template <typename Figure>
void WriteFigure(JsonWriter& json, std::string_view key, const EstimatePage& page, const Figure& figure) {
  json.Key(key);
  if (page.complete) {
    json.Value(figure);
  } else {
    json.Value(nullptr);
  }
}

void WriteCostList(JsonWriter& json, const EstimatePage& page) {
  json.Key("costList").Array();
  for (const CostEntry& c : page.costList) {
    json.Object().Member("method", c.method).Member("value", c.value);
    WriteFigure(json, "annualCost", page, c.annualCost);
    json.End();
  }
  json.End();
}

void WriteRows(JsonWriter& json, const EstimatePage& page) {
  json.Key("rows").Array();
  for (const ResultEntry& r : page.rows) {
    json.Object().Member("method", r.method).Member("saving", r.saving);
    WriteFigure(json, "savingValue", page, r.savingValue);
    json.Member("payback", r.payback).Member("paybackRed", r.paybackRed).Member("kwh", r.kwh).Member("co2", r.co2);
    json.End();
  }
  json.End();
}

void WriteOverview(JsonWriter& json, const EstimatePage& page) {
  json.Key("overview").Array();
  for (const OverviewEntry& o : page.overview) {
    json.Object().Member("method", o.method);
    WriteFigure(json, "stepPower", page, o.stepPower);
    WriteFigure(json, "stepHourCost", page, o.stepHourCost);
    WriteFigure(json, "stepYearCost", page, o.stepYearCost);
    WriteFigure(json, "annualCost", page, o.annualCost);
    if (o.speed) WriteFigure(json, "speed", page, *o.speed);
    if (o.relativeEfficiency) WriteFigure(json, "relativeEfficiency", page, *o.relativeEfficiency);
    json.End();
  }
  json.End();
}

}  // namespace

void WriteMessages(JsonWriter& json, const std::vector<ShownMessage>& messages) {
  json.Array();
  for (const ShownMessage& message : messages) {
    json.Object().Member("kind", MessageKindName(message.kind)).Member("text", message.text).End();
  }
  json.End();
}

void WriteEstimateMembers(JsonWriter& json, const EstimatePage& page) {
  json.Member("application", page.application)
      .Member("annualHours", page.annualHours)
      .Member("totalHours", page.totalHours)
      .Member("dutyCycle", page.dutyCycle);
  WritePercentage(json, "staticShare", page.staticShare);
  WriteCostList(json, page);
  WriteRows(json, page);
  json.Member("weightLabel", page.weightLabel).Member("co2Label", page.co2Label);
  WriteOverview(json, page);
  WriteRealSystem(json, page);
  WriteControlAndLife(json, page);
}

}  // namespace fvx
