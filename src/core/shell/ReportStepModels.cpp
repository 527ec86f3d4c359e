/*
 * Wires the report actions and the e-mail dialog to the program's models. The report's sources
 * come from a callback, so they are gathered when it runs and not when this object is built.
 */
#include "core/shell/ReportStepModels.h"

#include "core/report/ReportSourcesOf.h"
#include "core/shell/ProgramModels.h"

namespace fvx {

// The callbacks keep a reference to `models`, which must outlive this object. emailReport takes
// reportActions and so has to be declared after it.
ReportStepModels::ReportStepModels(ProgramModels& models, ReportOutput& output,
                                   ReportActions::PictureMaker makePictures)
    : reportActions(
          models.state, models.platform, output,
          [&models] {
            return ReportSourcesOf(models.fanform.EstimateShown(), models.document.Current(),
                                   models.multip.ShownTexts(), models.state);
          },
          std::move(makePictures)),
      emailReport(models.state, models.platform, reportActions, [&models] { return models.fanform.EmailFor.text; }) {
  reportActions.Written = [&models](const std::string& path) { models.form1.ReportExported(path); };
}

}  // namespace fvx
