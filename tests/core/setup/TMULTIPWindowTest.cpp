/*
 * Plays the user's actions on the TMULTIP window model: typing into number fields, turning pages,
 * opening the logo window, and closing with OK or Cancel. FormShow fills the fields from the
 * settings in effect, MULTEXIT corrects a field when it is left, SelectBClick stores, and
 * FormClose puts back what was not confirmed. The tests call these in the order in which a window
 * would, and the separators, the project flags and the table are shared through the fixture.
 */
#include <gtest/gtest.h>

#include "SetupFixture.h"

namespace fvx {
namespace {

using test::SetupFixture;
using WindowTest = SetupFixture;

// The limits and the decimals depend on the field: 250 passes for oil and is shown as 250.00,
// while coal is cut to 100.000. The beep marks a correction to a limit and not a mere
// reformatting, so rounding 0.76834 to 0.7683 is silent.
TEST_F(WindowTest, LeavingANumberFieldCorrectsItToTheLimitsWithABeep) {
  const struct {
    const char* name;
    // A pointer to member, so that a row can name its field before there is a window to take it
    // from.
    Edit TMULTIP::*field;
    bool german;
    const char* typed;
    const char* shown;
    int beeps;
  } cases[] = {
      {"above the maximum", &TMULTIP::DE90, false, "1.5", "1.0000", 1},
      {"within, comma locale", &TMULTIP::DE90, true, "0,0004", "0,0004", 0},
      {"a curve keeps 4 decimals", &TMULTIP::DE90, false, "0.76834", "0.7683", 0},
      {"grouped in comma locale", &TMULTIP::CFPLBS3, true, "1.000", "1.000,00", 0},
      {"oil has the wider range and two decimals", &TMULTIP::CFPLBS3, false, "250", "250.00", 0},
      {"an eighth rounds its half away from zero", &TMULTIP::CFPLBS3, false, "0.125", "0.13", 0},
      {"coal stops at 100", &TMULTIP::CFPLBS1, false, "250", "100.000", 1},
      {"at the maximum exactly", &TMULTIP::VFDE100, false, "1", "1.0000", 0},
      {"zero is the minimum", &TMULTIP::C2E10, false, "0", "0.0000", 0},
      {"repeated separators read what leads", &TMULTIP::IVE50, false, "0.5.5", "0.5000", 0},
      {"empty stays empty", &TMULTIP::DE90, false, "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With the comma locale "1.000" is one thousand with a grouping point, hence "1.000,00".
    state.DecimalChar = c.german ? ',' : '.';
    state.ThousandChar = c.german ? '.' : ',';
    state.ProjectModified = false;
    fake.dialogs.beeps = 0;
    Edit& field = (*window).*c.field;
    field.text = c.typed;
    window->MULTEXIT(field);
    EXPECT_EQ(field.text, c.shown);
    EXPECT_EQ(fake.dialogs.beeps, c.beeps);
    // Leaving a field that holds text marks the project, even if its value needed no correction;
    // an empty field does not.
    EXPECT_EQ(state.ProjectModified, *c.typed != '\0');
  }
}

// Signs and exponents are refused, so a negative number cannot be typed. The separators are looked
// up at each key press: once they are changed, the apostrophe is accepted and the point no longer
// is.
TEST_F(WindowTest, OnlyDigitsBackspaceAndTheSeparatorsCanBeTyped) {
  for (char32_t key : {U'0', U'5', U'9', U'\b', U'.', U','}) EXPECT_TRUE(window->MULTkeyPress(key)) << int(key);
  for (char32_t key : {U'a', U'-', U'+', U'e', U' ', U'\u20ac', U';'})
    EXPECT_FALSE(window->MULTkeyPress(key)) << int(key);
  state.DecimalChar = ',';
  state.ThousandChar = '\'';
  EXPECT_TRUE(window->MULTkeyPress(U'\''));
  EXPECT_FALSE(window->MULTkeyPress(U'.'));
}

TEST_F(WindowTest, PageButtonsHideAtTheEnds) {
  const struct {
    int page;
    bool back;
    bool next;
  } cases[] = {{0, false, true}, {1, true, true}, {3, true, true}, {4, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    window->SelectPage(c.page);
    EXPECT_EQ(window->GoBack_button.visible, c.back);
    EXPECT_EQ(window->NextButton.visible, c.next);
  }
  window->SelectPage(TMULTIP::PagePreferences);
  // Going back from the first page stays there.
  window->BitBtn2Click();
  EXPECT_EQ(window->PageControl1.activePageIndex, TMULTIP::PagePreferences);
  // Six clicks are more than the four steps from page 0 to page 4, so the last two must have no
  // effect.
  for (int i = 0; i < 6; ++i) window->BitBtn3Click();
  EXPECT_EQ(window->PageControl1.activePageIndex, TMULTIP::PageReportLayout);
  window->BitBtn2Click();
  EXPECT_EQ(window->PageControl1.activePageIndex, TMULTIP::PageCarbonFootprint);
  EXPECT_TRUE(window->NextButton.visible);
}

// The stored choices are kilowatts and the euro, both unlike the defaults. Locked controls must
// still show them, because OK stores what the controls hold and would otherwise overwrite them.
TEST_F(WindowTest, AnActiveProjectLocksUnitsAndCurrencyAndOkKeepsThem) {
  Plant("PROGRAM", "PS", "1");
  Plant("PROGRAM", "CS", "0");
  window->Load_OPT2();
  for (bool active : {true, false}) {
    SCOPED_TRACE(active ? "project active" : "no project");
    state.ProjectActive = active;
    window->FormShow();
    for (bool enabled :
         {window->PowerUnitsGroupEnabled, window->CurrencyGroupEnabled, window->KW.enabled, window->HP.enabled,
          window->CUR001.enabled, window->CUR004.enabled, window->CURRCUSTOM.enabled}) {
      EXPECT_EQ(enabled, !active);
    }
  }
  state.ProjectActive = true;
  window->FormShow();
  EXPECT_TRUE(window->KW.checked);
  EXPECT_FALSE(window->HP.checked);
  EXPECT_TRUE(window->CUR001.checked);
  EXPECT_EQ(window->SelectBClick(), ModalResult::Ok);
  EXPECT_EQ(Stored("PROGRAM", "PS"), "1");
  EXPECT_EQ(Stored("PROGRAM", "CS"), "0");
}

TEST_F(WindowTest, OkTellsWhenTheStoreCannotBeWritten) {
  window->Load_OPT2();
  window->CUR001.checked = true;
  window->CUR002.checked = false;
  // The first OK succeeds and leaves "0" for the euro in the store; the last check finds it there
  // again.
  EXPECT_EQ(window->SelectBClick(), ModalResult::Ok);
  EXPECT_TRUE(fake.dialogs.messages.empty());
  fake.registry.failWrites = true;
  window->CUR001.checked = false;
  window->CUR003.checked = true;
  // OK still closes the window when storing fails. The pound applies in the state, and the user
  // gets one warning.
  EXPECT_EQ(window->SelectBClick(), ModalResult::Ok);
  ASSERT_EQ(fake.dialogs.messages.size(), 1u);
  EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(fake.dialogs.messages[0].text, "The settings could not be stored; they apply until the program ends.");
  EXPECT_EQ(state.CurrencySymbol, "\u00a3");
  EXPECT_EQ(Stored("PROGRAM", "CS"), "0") << "the old store stays whole";
}

// Escape and the close box close the window before the field being typed in is left: what the
// close put back stays so, and the project is not marked.
TEST_F(WindowTest, AFieldLeftAsTheWindowClosesChangesNothing) {
  for (const ModalResult close : {ModalResult::Cancel, ModalResult::Ok}) {
    SCOPED_TRACE(close == ModalResult::Ok ? "OK" : "Cancel");
    window->Load_OPT();
    window->FormShow();
    state.ProjectModified = false;
    window->DE50.text = "0.5";
    window->FormClose(close);
    // Taken after the close, because FormClose may itself have put another text into the field.
    // Only a later change by MULTEXIT would be wrong.
    const std::string shown = window->DE50.text;
    window->MULTEXIT(window->DE50);
    EXPECT_FALSE(state.ProjectModified);
    EXPECT_EQ(window->DE50.text, shown);
  }
}

// Follows one edit through its whole path: start, reload, show, type, leave, close, and show
// again. Store, table entry 26 and curve have to agree at the end, on the new value after OK and
// on the old one after Cancel.
TEST_F(WindowTest, OkStoresTheTypedCurveEverywhereAndCancelNowhere) {
  const struct {
    const char* name;
    ModalResult close;
    const char* stored;
    float inEffect;
    const char* shownNext;
  } cases[] = {
      {"OK", ModalResult::Ok, "0.5000", 0.5f, "0.5000"},
      {"Cancel", ModalResult::Cancel, "0.1767", 0.1767f, "0.1767"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.registry.keys.clear();
    Restart();
    window->Load_OPT();
    window->FormShow();
    window->DE50.text = "0.5";
    // Leaving the field gives it four decimals, which is why "0.5000" is stored.
    window->MULTEXIT(window->DE50);
    if (c.close == ModalResult::Ok) window->SelectBClick();
    window->FormClose(c.close);
    EXPECT_EQ(Stored("EFF", "DE50"), c.stored);
    EXPECT_FLOAT_EQ(Parameter(26), c.inEffect);
    EXPECT_FLOAT_EQ(static_cast<float>(state.EfficiencyCurves[CurveDE][5]), c.inEffect);
    window->Load_OPT();
    window->FormShow();
    EXPECT_EQ(window->DE50.text, c.shownNext);
  }
}

TEST_F(WindowTest, ShowFillsTheFieldsFromTheSettings) {
  window->Load_OPT2();
  state.EfficiencyCurves[CurveC1E][3] = 0.4567;
  state.CarbonFactorOil = 12.345;
  state.CustomTitle2Text = "Bypass";
  state.Custom2Selected = true;
  state.LogoFileName = "/srv/logo.gif";
  // Outside the four modes, so that the show has to fall back to the dollar button.
  state.CurrencyMode = CurrencyMode{9};
  Plant("USER", "PREP", "Sales");
  window->SelectPage(TMULTIP::PageReportLayout);
  window->FormShow();
  EXPECT_EQ(window->C1E70.text, "0.4567");
  // The show gives the oil factor three decimals, unlike leaving the field, which rounds it to
  // two.
  EXPECT_EQ(window->CFPLBS3.text, "12.345");
  EXPECT_EQ(window->CustomTitle2.text, "Bypass");
  EXPECT_TRUE(window->CUST2SELECT.checked);
  EXPECT_EQ(window->LOGOFILEN.text, "/srv/logo.gif");
  EXPECT_EQ(window->LOGOFILENHint, "/srv/logo.gif");
  EXPECT_TRUE(window->CUR002.checked);
  // The memo is read from the store at the show, as it was planted only after the start.
  EXPECT_EQ(window->PRBY.text, "Sales\r\n");
  EXPECT_EQ(window->PageControl1.activePageIndex, TMULTIP::PageReportLayout) << "the page last left stays";
  EXPECT_FALSE(window->NextButton.visible);
}

TEST_F(WindowTest, TheLogoWindowsAnswerDecidesTheFileField) {
  window->Load_OPT2();
  window->LOGOFILEN.text = "/old.png";
  for (bool accepted : {false, true}) {
    SCOPED_TRACE(accepted ? "accepted" : "not accepted");
    std::string seenName;
    // Stands in for the logo window. It notes the name it is handed, then answers with a new name
    // and with or without acceptance. It returns Ok both times, so LogoAccepted alone decides
    // about the field.
    fake.windows.onShow[WindowId::TCLG] = [&] {
      seenName = state.LogoFileName;
      state.LogoFileName = "/new.png";
      state.LogoAccepted = accepted;
      return ModalResult::Ok;
    };
    window->VIEVLogo();
    EXPECT_EQ(seenName, "/old.png");
    EXPECT_EQ(window->LOGOFILEN.text, accepted ? "/new.png" : "/old.png");
    // The hint follows the name in the state even if the field keeps the old one.
    EXPECT_EQ(window->LOGOFILENHint, "/new.png");
  }
}

TEST_F(WindowTest, OpeningTheLogoWindowStoresNothing) {
  window->Load_OPT2();
  window->FormShow();
  window->CFPLBS.text = "2.500";
  window->VIEVLogo();
  // Entry 74 belongs to CFPLBS. The typed 2.500 must not reach the table by way of the logo
  // window, or Cancel could not undo it.
  EXPECT_FLOAT_EQ(Parameter(74), 1.0f);
  window->FormClose(ModalResult::Cancel);
  EXPECT_EQ(window->CFPLBS.text, "1.000");
}

}  // namespace
}  // namespace fvx
