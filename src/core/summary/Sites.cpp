#include "core/summary/Sites.h"

#include <string_view>

namespace fvx {

std::string SiteOf(const std::string& path, const std::vector<std::string>& roots) {
  const std::string_view found(path);
  for (std::string_view root : roots) {
    while (root.size() > 1 && root.back() == '/') root.remove_suffix(1);
    if (found.size() <= root.size() + 1 || found.substr(0, root.size()) != root) continue;
    std::string_view below = found.substr(root.size());
    if (root != "/") {
      if (below.front() != '/') continue;
      below.remove_prefix(1);
    }
    // The first path given that holds the file found it; that path alone says its site.
    const std::size_t end = below.find('/');
    return end == std::string_view::npos ? std::string() : std::string(below.substr(0, end));
  }
  return {};
}

}  // namespace fvx
