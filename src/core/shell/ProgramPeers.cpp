#include "core/shell/ProgramPeers.h"

#include "core/shell/ProgramModels.h"

namespace fvx {

bool ProgramPeers::ReadProjectFile(const std::string& path, ReadMode mode) { return false; }

bool ProgramPeers::WriteProjectFile(const std::string& path) { return false; }

void ProgramPeers::Load_OPT() {}

void ProgramPeers::Load_OPT2() {}

void ProgramPeers::set_default_values() {}

std::string ProgramPeers::ProjectName() const { return {}; }

}  // namespace fvx
