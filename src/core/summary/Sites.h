#pragma once
// The sites of a plant summary: each folder directly under a folder given to it is a site, and
// the projects found in it, at any depth, are that site's.
#include <string>
#include <vector>

namespace fvx {

// The site of a project found at `path` by searching `roots`; empty for a project given as a
// file or lying directly in a folder given.
std::string SiteOf(const std::string& path, const std::vector<std::string>& roots);

}  // namespace fvx
