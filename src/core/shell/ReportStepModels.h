#pragma once
// The models of the wizard's report step that need an output channel: the four report actions and
// the e-mail dialog. The desktop program hands in its preview, printing and export; the headless
// export hands in files only. Built after the program's models, over them.
#include "core/report/ReportActions.h"
#include "core/report/TEMAILREPORT.h"

namespace fvx {

class ProgramModels;
class ReportOutput;

class ReportStepModels {
 public:
  ReportStepModels(ProgramModels& models, ReportOutput& output, ReportActions::PictureMaker makePictures);
  ReportStepModels(const ReportStepModels&) = delete;
  ReportStepModels& operator=(const ReportStepModels&) = delete;

  ReportActions reportActions;
  TEMAILREPORT emailReport;
};

}  // namespace fvx
