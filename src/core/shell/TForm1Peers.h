#pragma once
// What the main window's project commands ask of the project file and of the other windows'
// models. The program's models answer it; tests script it.
#include <string>

#include "core/platform/Windows.h"
#include "core/projectfile/ReadMode.h"

namespace fvx {

class TForm1Peers {
 public:
  virtual ~TForm1Peers() = default;
  // A test read changes nothing, a load read fills the parameter table; both have shown
  // their own messages when they answer false.
  virtual bool ReadProjectFile(const std::string& path, ReadMode mode) = 0;
  // A test read and, when it succeeds, a load read of the same file.
  virtual bool ReadCheckedProjectFile(const std::string& path) = 0;
  // False when the file could not be written (its message has been shown).
  virtual bool WriteProjectFile(const std::string& path) = 0;
  virtual void Load_OPT() = 0;
  virtual void Load_OPT2() = 0;
  // The wizard's inputs back to their defaults for a new project.
  virtual void set_default_values() = 0;
  // The wizard's project-name field.
  virtual std::string ProjectName() const = 0;
  // Turns the formula window `formulas` (TFM or TFM2) to its first page.
  virtual void SelectFirstFormulaPage(WindowId formulas) = 0;
};

}  // namespace fvx
