#pragma once
// The project files a plant summary covers: each path given is a file, taken as it is, or a
// folder searched through all its subfolders for names ending in ".BFV" in any letter case. A
// folder reached again through a link is searched once, so a link loop ends. The files come in
// path order within each path given, each file once however many ways it was reached (through
// a symbolic link or as a hard link): the first path that reaches it is the one that counts.
#include <string>
#include <vector>

namespace fvx {

struct FoundProjects {
  std::vector<std::string> files;
  // One message for each path given that does not exist and each folder that could not be read.
  std::vector<std::string> problems;
};

FoundProjects FindProjects(const std::vector<std::string>& paths);

}  // namespace fvx
