#pragma once
// The file name the plant summary's save dialogs propose: the summary's caption, in the folder
// that was summarized.
#include <string>
#include <vector>

namespace fvx {

// `paths` are what was summarized (folders or project files); the folder of the first one, or a
// bare name when there is none. `extension` without its dot.
std::string SummaryFileName(const std::vector<std::string>& paths, const std::string& caption,
                            const std::string& extension);

}  // namespace fvx
