/*
 * Checks how TMULTIP moves settings between the stored texts, the shared state, the parameter
 * table and the window fields. Load_OPT2 plays the program start: it fills missing settings,
 * repairs damaged ones and brings the rest into effect. Load_OPT is the later reload, which takes
 * curves and factors from the parameter table, where a project's values are, and other settings
 * from the store. Save_Opt carries the fields back into state, table and store. Restart from the
 * fixture then builds a fresh state, table and window over the same store, so a setting that
 * survives it was really stored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SetupFixture.h"
#include "core/settings/StoredSettings.h"
#include "core/setup/MemoText.h"

namespace fvx {
namespace {

using test::SetupFixture;
using SettingsTest = SetupFixture;

// Starts on an empty store, so each text found afterwards was written by Load_OPT2 itself. The
// first loop asks only that all ten steps of each curve exist; the table below pins exact texts,
// including their number of decimals.
TEST_F(SettingsTest, FirstRunStoresEverySetting) {
  window->Load_OPT2();
  for (int curve = CurveVFDE; curve <= CurveC2E; ++curve) {
    for (int step = 0; step < 10; ++step) {
      EXPECT_NE(Stored("EFF", CurveValueName(curve, step)), "<missing>") << CurveValueName(curve, step);
    }
  }
  const struct {
    const char* key;
    const char* name;
    const char* expected;
  } values[] = {
      {"PROGRAM", "CS", "1"},
      {"PROGRAM", "PS", "0"},
      {"PROGRAM", "CC", "-"},
      {"EFF", "DE90", "0.7683"},
      {"EFF", "VFDE100", "0.9700"},
      {"EFF", "VFDE10", "0.9700"},
      {"EFF", "IVE10", "0.0104"},
      {"CARBONFP", "CBFPCONV3", "0.550"},
      {"CARBONFP", "CBFPCONV", "1.000"},
      {"CARBONFP", "CFP", "0"},
      {"CARBONFP", "CFPW", "0"},
      {"CARBONFP", "CFPDES", ""},
      {"EFF", "CUSTOM1TITLE", "Custom Control 1"},
      {"EFF", "CUSTOM2", "0"},
      {"EFF", "DAMPER", "0"},
      {"EFF", "INLETVANE", "0"},
      {"EFF", "VALVE", "0"},
      {"PROGRAM", "L1", "1"},
      {"PROGRAM", "L2", "1"},
      {"PROGRAM", "L3", "0"},
      {"PROGRAM", "L6", "1"},
      {"PROGRAM", "L7", "0"},
      {"CUSTOMREP", "LOGOFN", ""},
      {"CUSTOMREP", "CL1", ""},
      {"CUSTOMREP", "CL2", ""},
      {"USER", "CPINFO", ""},
      {"USER", "PREP", ""},
  };
  for (const auto& v : values) {
    // Names the key in a failure message, as the check itself shows only the two texts.
    SCOPED_TRACE(std::string(v.key) + "/" + v.name);
    EXPECT_EQ(Stored(v.key, v.name), v.expected);
  }
}

// The program's own curves have 4 decimals: a start shows and keeps every one of them.
TEST_F(SettingsTest, StartUpKeepsTheCurvesAtTheirFourDecimals) {
  window->Load_OPT2();
  // In effect as the parameter table and a project file hold them: single-precision values.
  const float damper[] = {1.000f, 0.7683f, 0.5725f, 0.4098f, 0.2789f, 0.1767f, 0.1012f, 0.049f, 0.0179f, 0.0033f};
  for (int step = 0; step < 10; ++step) {
    // An exact comparison on purpose. The curve holds doubles, and 0.7683f widened to double is
    // not 0.7683, so this passes only if the start rounds each value to single precision as the
    // table does.
    EXPECT_EQ(state.EfficiencyCurves[CurveDE][step], damper[step]) << step;
  }
  EXPECT_EQ(state.EfficiencyCurves[CurveIVE][7], 0.091f);
  EXPECT_EQ(state.EfficiencyCurves[CurveIVE][8], 0.040f);
  EXPECT_EQ(state.EfficiencyCurves[CurveIVE][9], 0.0104f);
  EXPECT_EQ(window->DE10.text, "0.0033");
  // Entry 26 is the table's slot for DE50, step 5 of the damper curve.
  EXPECT_EQ(Parameter(26), 0.1767f) << "the table takes the shown value back";
  EXPECT_EQ(state.CarbonFactorCoal, 0.705f);
  EXPECT_EQ(state.CurrencySymbol, "$");
  EXPECT_EQ(state.CurrencySubunit, "Cents");
  EXPECT_EQ(state.CustomTitle1Text, "Custom Control 1");
}

// A missing value gives the default and writes nothing, while a text that is no plain number gives
// the default and is overwritten with it. A decimal comma, a trailing blank and an exponent all
// count as damage; a leading minus does not. Limits play no part here, so -0.25 comes back as it
// is.
TEST_F(SettingsTest, ReadNumberSettingRepairsOnlyDamagedTexts) {
  const struct {
    const char* stored;  // nullptr: missing
    double expected;
    const char* storedAfter;
  } cases[] = {
      {nullptr, 0.1767, "<missing>"}, {"abc", 0.1767, "0.1767"}, {"", 0.1767, "0.1767"},    {"0,5", 0.1767, "0.1767"},
      {"0.5 ", 0.1767, "0.1767"},     {"0.5", 0.5, "0.5"},       {"1e3", 0.1767, "0.1767"}, {"-0.25", -0.25, "-0.25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? std::string("stored \"") + c.stored + "\"" : "missing");
    // Each row needs an empty store, or the missing case would find the text of an earlier row.
    fake.registry.keys.clear();
    if (c.stored) Plant("EFF", "DE50", c.stored);
    EXPECT_DOUBLE_EQ(window->ReadNumberSetting("EFF", "DE50", "0.1767"), c.expected);
    EXPECT_EQ(Stored("EFF", "DE50"), c.storedAfter);
  }
}

// The same repair seen from the start: step 5 is the curve at 50 percent flow, since step 0 is 100
// percent and each step goes down by ten.
TEST_F(SettingsTest, ADamagedCurveValueTakesItsDefaultAtStartUp) {
  Plant("EFF", "DE50", "abc");
  window->Load_OPT2();
  EXPECT_FLOAT_EQ(state.EfficiencyCurves[CurveDE][5], 0.1767f);
  EXPECT_EQ(Stored("EFF", "DE50"), "0.1767");
}

// A hand-edited store must not carry a value into the table that its limits refuse: a project
// saved with it could not be opened again.
TEST_F(SettingsTest, AStoredValueOutsideItsLimitsTakesItsDefaultAtStartUp) {
  // Both texts are well-formed numbers, so the number reading alone would accept them; it is the
  // limits of the table entries that refuse them.
  Plant("EFF", "DE40", "8.0955");
  Plant("CARBONFP", "CBFPCONV", "-3");
  window->Load_OPT2();
  EXPECT_FLOAT_EQ(state.EfficiencyCurves[CurveDE][6], 0.1012f);
  EXPECT_EQ(Stored("EFF", "DE40"), "0.1012");
  EXPECT_NE(Stored("CARBONFP", "CBFPCONV"), "-3");
  // Looks at the whole table, not just the two planted values. Slots without an entry give a null
  // pointer and are skipped.
  for (int number = 1; number <= ParameterTable::kSlots; ++number) {
    const ParameterEntry* entry = parameters.Entry(number);
    if (entry == nullptr) continue;
    EXPECT_TRUE(entry->value >= entry->minimum && entry->value <= entry->maximum) << number;
  }
}

// The store keeps decimal points whatever the locale, so a change of locale does not damage it.
// The typed "1.000,0" loses its grouping point and swaps the comma, which gives "1000.0".
TEST_F(SettingsTest, CommaLocaleStoresPointsAndReadsThemBack) {
  UseGermanSeparators();
  window->Load_OPT2();
  EXPECT_EQ(window->DE90.text, "0,7683");
  window->DE90.text = "0,85";
  window->CFPLBS3.text = "1.000,0";  // the factor's largest value
  // The fields were set without MULTEXIT, so the texts are stored with the decimals as typed:
  // "0.85", not "0.8500".
  window->Save_Opt();
  EXPECT_EQ(Stored("EFF", "DE90"), "0.85");
  EXPECT_EQ(Stored("CARBONFP", "CBFPCONV3"), "1000.0");
  // Restart carries the separators over, so the points are read back under the comma locale as
  // well.
  Restart();
  EXPECT_FLOAT_EQ(state.EfficiencyCurves[CurveDE][1], 0.85f);
  EXPECT_DOUBLE_EQ(state.CarbonFactorOil, 1000);
}

// The four modes are stored as 0 to 3. A number outside that range selects the dollar and is
// repaired to "1", but a text that is no number selects the dollar and stays as it is. A custom
// symbol is cut to five characters, and its subunit is made from the cut text: "ABCDEFG" gives
// "ABCDE" and "ABCDE/100".
TEST_F(SettingsTest, StoredCurrencyChoiceSetsSymbolAndSubunit) {
  using enum CurrencyMode;
  const struct {
    const char* stored;
    const char* custom;
    CurrencyMode mode;
    const char* symbol;
    const char* subunit;
    const char* storedAfter;
  } cases[] = {
      {"0", "-", Euro, "\u20ac", "Cents", "0"},
      {"1", "-", Dollar, "$", "Cents", "1"},
      {"2", "-", PoundSterling, "\u00a3", "Pence", "2"},
      {"3", "kr", UserDefined, "kr", "kr/100", "3"},
      {"3", "ABCDEFG", UserDefined, "ABCDE", "ABCDE/100", "3"},
      {"7", "-", Dollar, "$", "Cents", "1"},
      {"-1", "-", Dollar, "$", "Cents", "1"},
      {"x", "-", Dollar, "$", "Cents", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("CS \"") + c.stored + "\"");
    Plant("PROGRAM", "CS", c.stored);
    Plant("PROGRAM", "CC", c.custom);
    // The same window serves all rows, so each load must also untick the button that the row
    // before had ticked.
    window->Load_OPT();
    EXPECT_EQ(state.CurrencyMode, c.mode);
    EXPECT_EQ(state.CurrencySymbol, c.symbol);
    EXPECT_EQ(state.CurrencySubunit, c.subunit);
    EXPECT_EQ(Stored("PROGRAM", "CS"), c.storedAfter);
    // The field keeps the stored text uncut, although the symbol in effect is shortened.
    EXPECT_EQ(window->CURRCUSTOM.text, c.custom);
    // Listed in the order of the mode numbers, so the index can be compared with the mode.
    const RadioButton* buttons[] = {&window->CUR001, &window->CUR002, &window->CUR003, &window->CUR004};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[i]->checked, i == static_cast<int>(c.mode)) << i;
  }
}

// Sources run from 0 to 3 and weights from 0 to 1. The row "4" and "2" is one past each end, "-1"
// is one before, and the last row is no number; all of these fall back to coal and pounds.
TEST_F(SettingsTest, CarbonSourceAndWeightOutsideTheirRangeFallBack) {
  using enum CarbonSource;
  using enum CarbonWeight;
  const struct {
    const char* source;
    const char* weight;
    CarbonSource mode;
    CarbonWeight unit;
  } cases[] = {{"2", "1", Oil, Kilograms},
               {"3", "0", UserDefined, Pounds},
               {"4", "2", Coal, Pounds},
               {"-1", "-1", Coal, Pounds},
               {"oil", "kg", Coal, Pounds}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.source) + "/" + c.weight);
    Plant("CARBONFP", "CFP", c.source);
    Plant("CARBONFP", "CFPW", c.weight);
    window->Load_OPT2();
    EXPECT_EQ(state.CarbonFootprintMode, c.mode);
    EXPECT_EQ(state.CarbonFootprintWeight, c.unit);
    const RadioButton* sources[] = {&window->CFP01, &window->CFP02, &window->CFP03, &window->CFP04};
    // Exactly one button may be ticked, also after a row that had ticked another.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sources[i]->checked, i == static_cast<int>(c.mode)) << i;
    EXPECT_EQ(window->W01.checked, c.unit == Pounds);
    EXPECT_EQ(window->W02.checked, c.unit == Kilograms);
  }
}

// A drive's efficiency at a lower step that the store does not hold yet is its efficiency at full
// flow, so a store written before the ten values were shown keeps an even curve.
TEST_F(SettingsTest, TheDrivesLowerStepsStartFromItsFullFlowEfficiency) {
  // Only full flow and 30 percent are planted. Step 7 is 100 - 7 * 10 = 30 percent, so it keeps
  // 0.9 while the other steps take 0.965.
  Plant("EFF", "VFDE100", "0.9650");
  Plant("EFF", "VFDE30", "0.9");
  window->Load_OPT2();
  const EfficiencyCurve& drive = state.EfficiencyCurves[CurveVFDE];
  for (int step = 0; step < 10; ++step) {
    EXPECT_FLOAT_EQ(drive[step], step == 7 ? 0.9 : 0.965) << step;
    if (step != 7) {
      // Exact equality, because the filled steps must be the same number as full flow, without a
      // rounding difference between them.
      EXPECT_EQ(drive[step], drive[0]) << step;
    }
  }
  EXPECT_EQ(window->VFDE90.text, "0.9650");
  EXPECT_EQ(window->VFDE30.text, "0.9000");
}

// A damaged full-flow value is repaired to its default; the lower steps follow the repaired value,
// also when the store takes no writes and still holds the damage.
TEST_F(SettingsTest, TheDrivesLowerStepsFollowARepairedFullFlowValue) {
  for (const bool writes : {true, false}) {
    SCOPED_TRACE(writes ? "store written" : "store read-only");
    // Planted anew in each round, since the start in the first round repaired it. Plant puts the
    // text straight into the fake's map, so it does not go through the writes that failWrites
    // refuses.
    Plant("EFF", "VFDE100", "abc");
    fake.registry.failWrites = !writes;
    window->Load_OPT2();
    for (double value : state.EfficiencyCurves[CurveVFDE]) EXPECT_FLOAT_EQ(value, 0.97);
  }
}

// After the start, the store and the table are made to disagree, to show which side Load_OPT
// follows. Entries 20, 35, 71 and 78 are the drive at full flow, IVE at step 4, the first custom
// control and the oil factor.
TEST_F(SettingsTest, LoadOptTakesTheProjectsCopyFromTheParameterTable) {
  window->Load_OPT2();
  Plant("EFF", "VFDE90", "0.5");
  Plant("EFF", "CUSTOM1", "0");
  parameters.Entry(20)->value = 0.9f;
  parameters.Entry(35)->value = 0.3f;
  parameters.Entry(71)->value = 0.6f;
  parameters.Entry(78)->value = 12.5f;
  window->Load_OPT();
  // The project's drive efficiency at full flow; the stored curve's shape below it.
  const EfficiencyCurve& drive = state.EfficiencyCurves[CurveVFDE];
  for (int step = 0; step < 10; ++step) {
    // The stored curve is scaled to the project's full-flow value. With 0.97 stored at full flow
    // and 0.5 at step 1, that step becomes 0.9 * 0.5 / 0.97, about 0.464; a step stored as 0.97
    // becomes 0.9.
    EXPECT_EQ(drive[step], step == 1 ? 0.9f * (0.5 / 0.97) : static_cast<double>(0.9f)) << step;
  }
  EXPECT_DOUBLE_EQ(state.EfficiencyCurves[CurveIVE][4], 0.3f);
  // The table's 0.6 counts as selected and outranks the stored "0".
  EXPECT_TRUE(state.Custom1Selected);
  EXPECT_TRUE(window->CUST1SELECT.checked);
  EXPECT_FALSE(state.Custom2Selected);
  EXPECT_DOUBLE_EQ(state.CarbonFactorOil, 12.5);
  EXPECT_EQ(Stored("EFF", "VFDE90"), "0.5") << "Load_OPT writes nothing but repairs";
}

// The carbon source goes with the factors, which are the project's: the store's source, name and
// weight unit are not mixed in after start-up.
TEST_F(SettingsTest, LoadOptLeavesTheOptionBoxesToTheShowAndKeepsTheCarbonChoiceInEffect) {
  // The store is changed after the start, so Load_OPT meets texts that differ from what is in
  // effect. The logo option is taken into the state at once, but its box L3 follows only at
  // FormShow.
  window->Load_OPT2();
  Plant("PROGRAM", "L3", "1");
  Plant("CARBONFP", "CFPDES", "Wind");
  Plant("CARBONFP", "CFP", "1");
  Plant("CARBONFP", "CFPW", "1");
  // The title and the source now differ from both the defaults and the store, so the checks can
  // tell which of them won.
  state.CarbonFootprintTitle = "Project grid";
  state.CarbonFootprintMode = CarbonSource::UserDefined;
  window->Load_OPT();
  EXPECT_TRUE(state.UseCustomLogo);
  EXPECT_FALSE(window->L3.checked);
  EXPECT_EQ(state.CarbonFootprintTitle, "Project grid");
  EXPECT_EQ(window->CFPDES.text, "Project grid");
  EXPECT_EQ(state.CarbonFootprintMode, CarbonSource::UserDefined);
  EXPECT_TRUE(window->CFP04.checked);
  EXPECT_FALSE(window->CFP02.checked);
  EXPECT_EQ(state.CarbonFootprintWeight, CarbonWeight::Pounds);
  EXPECT_TRUE(window->W01.checked);
  window->FormShow();
  EXPECT_TRUE(window->L3.checked);
}

// The cut is made in the state, at 30 characters for a title and 80 for a closing line. The field
// still holds all 100, so showing the window does not shorten the stored text.
TEST_F(SettingsTest, LongStoredTextsAreCutWhereTheSettingsKeepThem) {
  const std::string title(40, 'T'), line(100, 'L');
  Plant("EFF", "CUSTOM1TITLE", title);
  Plant("CUSTOMREP", "CL1", line);
  window->Load_OPT2();
  EXPECT_EQ(state.CustomTitle1Text, std::string(30, 'T'));
  EXPECT_EQ(state.ClosingLine1, std::string(80, 'L'));
  EXPECT_EQ(window->Closing_Line1.text, line);
}

TEST_F(SettingsTest, MemosKeepEveryLineFollowedByCrLf) {
  Plant("USER", "CPINFO", "ACME Fans\r\nMain Street 1");
  window->Load_OPT2();
  EXPECT_EQ(window->CompanyInfo.text, "ACME Fans\r\nMain Street 1\r\n");
  // The start also writes the completed text back, with the final line end added.
  EXPECT_EQ(Stored("USER", "CPINFO"), "ACME Fans\r\nMain Street 1\r\n");
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"", ""},
               {"a", "a\r\n"},
               {"a\nb", "a\r\nb\r\n"},
               {"a\r\n", "a\r\n"},
               {"a\n\nb", "a\r\n\r\nb\r\n"},
               {"a\rb", "a\r\nb\r\n"},
               {"\n", "\r\n"}};
  // A lone CR, a lone LF and a CRLF each count as one line end. An end that is already there is
  // not doubled, blank lines are kept, and an empty text stays empty instead of becoming one blank
  // line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(MemoText(c.typed), c.kept);
  }
  // Goes to the editor and back. Leading and trailing blank lines are the delicate ones, as they
  // would be the first to be lost or doubled.
  for (const char* kept : {"a\r\n", "a\r\n\r\n", "\r\na\r\n", "a\r\n\r\nb\r\n", ""}) {
    SCOPED_TRACE(kept);
    EXPECT_EQ(MemoFromEditor(MemoShown(kept)), kept) << "what the editor shows is kept unchanged";
  }
}

// Changes one choice of each kind, then follows it into the state, into the store and, after a
// restart, back into the window. Both buttons of a changed pair are set here, since the model is
// driven without a real radio group.
TEST_F(SettingsTest, SaveOptWritesTheChoicesAndMirrorsTheCustomSelections) {
  window->Load_OPT2();
  window->KW.checked = true;
  window->HP.checked = false;
  window->CUR002.checked = false;
  window->CUR004.checked = true;
  window->CURRCUSTOM.text = "kr";
  window->CFP01.checked = false;
  window->CFP03.checked = true;
  window->W01.checked = false;
  window->W02.checked = true;
  window->CFPDES.text = "Wind";
  window->CUST2SELECT.checked = true;
  window->L2.checked = false;
  window->LOGOFILEN.text = "/home/u/logo.png";
  window->PRBY.text = MemoText("J. Doe");
  EXPECT_TRUE(window->Save_Opt());
  EXPECT_TRUE(state.PowerUnitsKW);
  EXPECT_EQ(state.CurrencyMode, CurrencyMode::UserDefined);
  EXPECT_EQ(state.CurrencySymbol, "kr");
  EXPECT_EQ(state.CurrencySubunit, "kr/100");
  EXPECT_EQ(state.CarbonFootprintMode, CarbonSource::Oil);
  EXPECT_EQ(state.CarbonFootprintWeight, CarbonWeight::Kilograms);
  EXPECT_EQ(state.CarbonFootprintTitle, "Wind");
  EXPECT_TRUE(state.Custom2Selected);
  EXPECT_FALSE(state.ShowReportTitle);
  EXPECT_EQ(state.LogoFileName, "/home/u/logo.png");
  // The box is mirrored twice: as 1 in table entry 72 and as item 1 of the list CST02.
  EXPECT_FLOAT_EQ(Parameter(72), 1.0f);
  EXPECT_EQ(window->CST02.itemIndex, 1);
  EXPECT_EQ(Stored("PROGRAM", "PS"), "1");
  EXPECT_EQ(Stored("PROGRAM", "CS"), "3");
  EXPECT_EQ(Stored("PROGRAM", "CC"), "kr");
  EXPECT_EQ(Stored("CARBONFP", "CFP"), "2");
  EXPECT_EQ(Stored("CARBONFP", "CFPW"), "1");
  EXPECT_EQ(Stored("EFF", "CUSTOM2"), "1");
  EXPECT_EQ(Stored("PROGRAM", "L2"), "0");
  EXPECT_EQ(Stored("USER", "PREP"), "J. Doe\r\n");
  Restart();
  EXPECT_EQ(state.CurrencySymbol, "kr");
  EXPECT_TRUE(window->KW.checked);
  EXPECT_TRUE(window->CFP03.checked);
  EXPECT_EQ(window->CFPDES.text, "Wind");
  EXPECT_EQ(window->PRBY.text, "J. Doe\r\n");
}

TEST_F(SettingsTest, NoTickedCurrencyIsStoredAsDollar) {
  window->Load_OPT2();
  // CUR002 is the dollar button ticked by the start, so now none of the four is ticked.
  window->CUR002.checked = false;
  window->Save_Opt();
  EXPECT_EQ(Stored("PROGRAM", "CS"), "1");
  EXPECT_EQ(state.CurrencySymbol, "$");
}

// Save_Opt stores the empty text as it is. The next start reads it as damage and puts "0.9700"
// back.
TEST_F(SettingsTest, AClearedFieldIsStoredEmptyAndRepairedAtTheNextStart) {
  window->Load_OPT2();
  window->VFDE100.text = "";
  window->Save_Opt();
  EXPECT_EQ(Stored("EFF", "VFDE100"), "");
  Restart();
  EXPECT_FLOAT_EQ(state.EfficiencyCurves[CurveVFDE][0], 0.97f);
  EXPECT_EQ(Stored("EFF", "VFDE100"), "0.9700");
}

// Reset puts the curves, the custom selections and their titles back in fields and state, but
// leaves currency and memos alone and does not touch the store. Only the Save_Opt that follows
// makes it lasting.
TEST_F(SettingsTest, ResetRestoresTheCurvesOnly) {
  window->Load_OPT2();
  window->DE50.text = "0.5";
  window->CUST1SELECT.checked = true;
  window->CustomTitle1.text = "Bypass";
  window->CUR001.checked = true;
  window->CUR002.checked = false;
  window->PRBY.text = "me\r\n";
  window->Save_Opt();
  window->BitBtn20Click();
  EXPECT_EQ(window->DE50.text, "0.1767");
  // Here the curve holds the double 0.1767 itself, not the single-precision value that a start
  // leaves.
  EXPECT_DOUBLE_EQ(state.EfficiencyCurves[CurveDE][5], 0.1767);
  EXPECT_FALSE(window->CUST1SELECT.checked);
  EXPECT_EQ(window->CST01.itemIndex, 0);
  EXPECT_FALSE(state.Custom1Selected);
  EXPECT_EQ(window->CustomTitle1.text, "");
  EXPECT_EQ(state.CustomTitle1Text, "");
  EXPECT_EQ(Stored("EFF", "DE50"), "0.5") << "nothing is stored before OK";
  EXPECT_TRUE(window->CUR001.checked);
  EXPECT_EQ(window->PRBY.text, "me\r\n");
  window->Save_Opt();
  EXPECT_EQ(Stored("CARBONFP", "CBFPCONV1"), "0.705") << "a reset and OK keep the CO2 factors";
  EXPECT_FLOAT_EQ(state.CarbonFactorCoal, 0.705f);
  // "0" is the euro, chosen before the reset and kept through it.
  EXPECT_EQ(Stored("PROGRAM", "CS"), "0");
}

TEST_F(SettingsTest, AFirstStartTakesUnitsAndMoneyFromTheLocale) {
  const struct {
    const char* name;
    LocaleFacts locale;
    bool kw;
    const char* symbol;
    const char* storedPs;
    const char* storedCs;
  } cases[] = {
      {"de_DE", {"de", "DE", true, "EUR"}, true, "\u20ac", "1", "0"},
      {"en_GB", {"en", "GB", false, "GBP"}, false, "\u00a3", "0", "2"},
      {"en_US", {"en", "US", false, "USD"}, false, "$", "0", "1"},
      {"C.UTF-8", {"C", "", true, ""}, false, "$", "0", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty store makes each row a first start. The window and the state live on, so each load
    // must also replace the choice of the row before.
    fake.registry.keys.clear();
    fake.system.locale = c.locale;
    window->Load_OPT2();
    EXPECT_EQ(state.PowerUnitsKW, c.kw);
    EXPECT_EQ(window->KW.checked, c.kw);
    EXPECT_EQ(state.CurrencySymbol, c.symbol);
    EXPECT_EQ(Stored("PROGRAM", "PS"), c.storedPs) << "the first start's choice is kept";
    EXPECT_EQ(Stored("PROGRAM", "CS"), c.storedCs);
  }
}

TEST_F(SettingsTest, StoredUnitsAndMoneyOutrankTheLocale) {
  // This locale alone would give kilowatts and the euro, so the stored "0" and "1" have to win
  // both times.
  fake.system.locale = {"de", "DE", true, "EUR"};
  Plant("PROGRAM", "PS", "0");
  Plant("PROGRAM", "CS", "1");
  window->Load_OPT2();
  EXPECT_FALSE(state.PowerUnitsKW);
  EXPECT_EQ(state.CurrencySymbol, "$");
}

}  // namespace
}  // namespace fvx
