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
  # The settings store and every setting's declaration.
  "core/settings: core/platform"
  # Atomic saving, the system's error texts, the folder file dialogs open in.
  "core/files: core/settings"
  "core/parameters: core/format core/forms"
  # The drive on the real system: speed, pump (fan) efficiency and minimum speed at each flow.
  "core/physics:"
  # The window models.
  "core/setup: core/parameters core/files"
  "core/analysis: core/setup core/physics"
  "core/formulas: core/format core/forms"
  "core/report: core/analysis"
  # The project file fills the wizard's and the setup's models, so it sits above them.
  "core/projectfile: core/analysis"
  "core/shell: core/projectfile core/report core/formulas"
  "core/summary: core/shell"
  # What savings are worth over a drive's life.
  "core/money:"
  # The layers above the core.
  "platform: core"
  "render: core"
  "desktop: render platform"
  "app: desktop")
