#pragma once
// The wizard's Report step: four actions, each a picture and a link label with its explanation
// (preview, print, export, e-mail), the export format list and "Include Carbon Footprint".
// The wizard view embeds it as its Report page; clicks go to the report actions, the check box
// to the wizard's own handler.
#include <QWidget>

#include "desktop/forms/Bindings.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

namespace fvx {

class ReportActions;
class TFANFORM;

class ReportPage : public QWidget {
  Q_OBJECT

 public:
  ReportPage(ReportActions& actions, TFANFORM& wizard, QWidget* parent = nullptr);

  // Shows the models' state again; the wizard view calls it after the wizard's FormShow.
  void Refresh();

 private:
  void AddAction(QGridLayout* grid, int row, const char* icon, QLabel*& link, QLabel*& explanation,
                 void (ReportActions::*handler)());
  void Run(void (ReportActions::*handler)());
  void Bind();

  ReportActions& actions_;
  TFANFORM& wizard_;
  QLabel *previewLink_ = nullptr, *printLink_ = nullptr, *exportLink_ = nullptr, *mailLink_ = nullptr;
  QLabel *previewText_ = nullptr, *printText_ = nullptr, *exportText_ = nullptr, *mailText_ = nullptr;
  QLabel* exportLabel_ = nullptr;
  QComboBox* exportSelection_ = nullptr;
  QCheckBox* includeCarbon_ = nullptr;
  Bindings bindings_;
};

}  // namespace fvx
