/*
 * Builds the page of customer texts from a constant table of rows, then the note line and the foot
 * buttons. Every widget is placed through the page builder, which also ties it to a control of the
 * wizard model. Typed text and clicks go back to handlers of that model, so the page holds no
 * customer data of its own.
 */
#include "desktop/analysis/CustomerInformationPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/analysis/TFANFORM.h"
#include "core/analysis/TFANFORMTexts.h"
#include "core/forms/Named.h"
#include "desktop/analysis/ClickLabel.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

namespace t = fanform_text;

// Pointers to members name the field without needing a model, so the table can be constant; the
// page applies them to its own model when it is built. FVX_MEMBER fills both the pointer and the
// name.
struct CustomerField {
  Edit TFANFORM::*edit;
  const char* name;
  const char* caption;
};

// The order here is the order down the page, since a row's index sets its height.
constexpr std::array<CustomerField, 10> kFields{{
    {FVX_MEMBER(TFANFORM, PROJECTNAME), t::ProjectNameLabel},
    {FVX_MEMBER(TFANFORM, PREPFOR), t::NameLabel},
    {FVX_MEMBER(TFANFORM, Titlefor), t::TitleLabel},
    {FVX_MEMBER(TFANFORM, Companyfor), t::CompanyLabel},
    {FVX_MEMBER(TFANFORM, AddressFor), t::AddressLabel},
    {FVX_MEMBER(TFANFORM, ZipFor), t::CityLabel},
    {FVX_MEMBER(TFANFORM, CountryFor), t::CountryLabel},
    {FVX_MEMBER(TFANFORM, Telfor), t::TelephoneLabel},
    {FVX_MEMBER(TFANFORM, Faxfor), t::FaxLabel},
    {FVX_MEMBER(TFANFORM, EmailFor), t::EmailLabel},
}};

}  // namespace

CustomerInformationPage::CustomerInformationPage(TFANFORM& model, Bindings& bindings, std::function<void()> handled,
                                                 QWidget* parent)
    : WizardPage(model, bindings, std::move(handled), parent) {
  build_.Step(t::Step1, TFANFORMTexts().Text(t::PageCustomer), 8, 8);
  BuildFields();
  BuildNote();
  BuildButtons();
}

void CustomerInformationPage::BuildFields() {
  for (std::size_t row = 0; row < kFields.size(); ++row) {
    const CustomerField& field = kFields[row];
    // The first row starts at 48 and the tenth at 48 + 32 * 9 = 336, ending at 360, which leaves
    // 20 pixels before the note at 380.
    const int top = 48 + 32 * static_cast<int>(row);
    build_.Caption(field.caption, {16, top, 160, 24});
    // A reference into the model, not a copy: the handler below captures it and uses it long after
    // this loop has ended.
    Edit& edit = model_.*field.edit;
    // The model takes the typed text through its own handler, which keeps what the project file keeps.
    QLineEdit* widget = build_.Place(edit, field.name, {180, top, 420, 24},
                                     Runs([this, &edit] { model_.CustomerTextChanged(edit, edit.text); }));
    if (field.edit == &TFANFORM::PROJECTNAME) widget->setToolTip(Q(TFANFORMTexts().Text(t::ProjectNameHint)));
  }
}

void CustomerInformationPage::BuildNote() {
  QLabel* note1 = build_.Place(FVX_CONTROL(model_, NOTE1), {16, 380, 48, 20});
  QFont bold = note1->font();
  bold.setBold(true);
  note1->setFont(bold);
  // The link continues the sentence ("... to enable click here."), wherever the font ends it.
  auto* sentence = new QWidget(this);
  sentence->setGeometry(64, 380, 780, 20);
  // A second builder makes the labels children of the sentence while sharing the page's bindings.
  // The places stay empty because the layout below sets them.
  PageBuilder line(sentence, build_.Bound());
  QLabel* note2 = line.Place(FVX_CONTROL(model_, NOTE2), {});
  ClickLabel* note3 = line.Link(FVX_CONTROL(model_, NOTE3), {});
  note3->setToolTip(Q(TFANFORMTexts().Text(t::Note3Hint)));
  OnClick(note3, [this] { model_.NOTE3Click(); });
  auto* layout = new QHBoxLayout(sentence);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(note2);
  layout->addWidget(note3);
  // The stretch takes the spare width, so the link stays right behind the note.
  layout->addStretch();
}

void CustomerInformationPage::BuildButtons() {
  OnClick(build_.Place(FVX_CONTROL(model_, GoBackStep1), PageBuilder::ButtonSlot(0)),
          [this] { model_.GoBackStep1Click(); });
  OnClick(build_.Place(FVX_CONTROL(model_, ResetStep1), PageBuilder::ButtonSlot(1)),
          [this] { model_.ResetStep1Click(); });
  OnClick(build_.Place(FVX_CONTROL(model_, HelpStep1), PageBuilder::ButtonSlot(2)),
          [this] { model_.HelpStep1Click(); });
  OnClick(build_.Place(FVX_CONTROL(model_, ReportLayout), PageBuilder::ButtonSlot(3)),
          [this] { model_.ReportLayoutClick(); });
  OnClick(build_.Place(FVX_CONTROL(model_, ContinueStep1), PageBuilder::LastButtonSlot()),
          [this] { model_.CONTINUECLICK(); });
}

}  // namespace fvx
