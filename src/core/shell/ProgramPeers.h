#pragma once
// The main window's peers as the program's own models answer them.
#include "core/shell/TForm1Peers.h"

namespace fvx {

class ProgramModels;

class ProgramPeers : public TForm1Peers {
 public:
  explicit ProgramPeers(ProgramModels& models) : models_(models) {}

  bool ReadProjectFile(const std::string& path, ReadMode mode) override;
  bool ReadCheckedProjectFile(const std::string& path) override;
  bool WriteProjectFile(const std::string& path) override;
  void Load_OPT() override;
  void Load_OPT2() override;
  void set_default_values() override;
  std::string ProjectName() const override;
  void SelectFirstFormulaPage(WindowId formulas) override;

 private:
  ProgramModels& models_;
};

}  // namespace fvx
