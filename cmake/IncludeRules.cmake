# Which folder of src/ may include which. Each row names a folder and the folders its files may
# include; what those may include is allowed too, so a row names only the next layers down.
# "core" stands for every core folder. Outside the core a layer is one folder with all its
# subfolders. A new folder needs a row here, and no row may lead back to itself.
set(FERRAVIX_INCLUDE_RULES
  # Controls as data, and the interfaces to what the operating system gives.
  "core/forms:"
  "core/platform: core/forms"
  # UTF-8, trimming, line splitting, bounded texts and the shared message table.
  "core/text: core/forms"
  # The shared state of the run and the records it is made of.
  "core/state: core/text core/platform"
  # Shown numbers, under the state's separators.
  "core/format: core/state"
  # One project as its file holds it, typed.
  "core/document: core/state"
  # The drive on the real system: speed, pump (fan) efficiency and minimum speed at each flow.
  "core/physics:"
  # The estimate of a project: a pure function from its values to typed figures.
  "core/estimate: core/document core/physics core/money"
  # The settings store and every setting's declaration.
  "core/settings: core/platform"
  # Atomic saving, the system's error texts, the folder file dialogs open in.
  "core/files: core/settings"
  "core/parameters: core/format core/forms core/document"
  # The window models.
  "core/setup: core/parameters core/files core/physics"
  "core/analysis: core/setup core/estimate"
  "core/formulas: core/format core/forms"
  "core/report: core/analysis"
  # Plant logs read into a measured duty cycle, and the dialog that takes it into the wizard.
  "core/dutylog: core/analysis"
  # The project file reads and writes a Project; the models it is shown in sit above it.
  "core/projectfile: core/parameters core/files"
  "core/shell: core/projectfile core/report core/formulas"
  "core/summary: core/shell"
  # What savings are worth over a drive's life.
  "core/money:"
  # The layers above the core.
  "platform: core"
  "render: core"
  "desktop: render platform"
  "app: desktop")
