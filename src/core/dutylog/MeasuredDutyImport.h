#pragma once
// The dialog "Import Measured Duty Cycle" of the System Data page as a model: the log file, its
// column, the kind of value and its scale, the order of its dates and the value that marks the
// drive stopped; the histogram of the ten steps and what the log held. OK takes the duty cycle
// (and the running hours when ticked) into the wizard; Cancel changes nothing.
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/Chart.h"
#include "core/dutylog/DutyLogReader.h"
#include "core/dutylog/ProjectDrive.h"
#include "core/forms/Button.h"
#include "core/forms/CheckBox.h"
#include "core/forms/ComboBox.h"
#include "core/forms/Edit.h"
#include "core/forms/Label.h"
#include "core/platform/Windows.h"

namespace fvx {

class Dialogs;
class TFANFORM;
struct ProjectState;

class MeasuredDutyImport {
 public:
  // The project's drive as the wizard's fields hold it when the dialog opens.
  MeasuredDutyImport(TFANFORM& wizard, const ProjectState& state, Dialogs& dialogs);

  std::string Caption;
  Label LogLabel, ColumnLabel, KindLabel, ScaleLabel, DateOrderLabel, StoppedLabel;
  Edit LogFile;  // shown, not typed: Browse picks the file
  Button Browse;
  ComboBox Column, Kind, DateOrder;
  Edit Scale, StoppedValue;
  Chart Histogram;
  Label Counts;   // one line a count
  Label Problem;  // why the log gives no duty cycle
  CheckBox TakeHours;
  Button OK, Cancel;
  ModalResult modalResult = ModalResult::None;

  void BrowseClick();  // "&Browse..."
  // The log chosen: its columns offered, its duty cycle read.
  void OpenLog(const std::string& path);
  void ColumnChange();
  void KindChange();
  void DateOrderChange();
  void ScaleExit();
  void StoppedValueExit();
  void OKClick();      // "&OK"
  void CancelClick();  // "&Cancel"

  const std::optional<MeasuredDuty>& Duty() const { return duty_; }

 private:
  ReadingKind SelectedKind() const;
  void ShowScale();
  void ReadLog();
  void ShowDuty();
  void ShowProblem(const std::string& text);

  TFANFORM& wizard_;
  const ProjectState& state_;
  Dialogs& dialogs_;
  ProjectDrive drive_;
  std::optional<LogLayout> layout_;
  std::vector<std::string> columnNames_;  // of the items of Column
  std::optional<MeasuredDuty> duty_;
};

}  // namespace fvx
