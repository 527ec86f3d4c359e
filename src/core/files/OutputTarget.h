#pragma once
// Where a write to a path lands, and whether the program may write there. A link is followed as
// editors follow one, except where another user could have planted it: a link in a folder that
// is sticky and writable by others, owned neither by this user nor by the folder's owner (the
// rule the kernel applies when it opens through such a link itself).
#include <string>

namespace fvx {

enum class OutputRefusal {
  None,
  NotRegular,   // a folder, a device, a pipe or a socket is there
  ForeignLink,  // a link of another user in a shared folder
  LinkLoop,     // the links do not end in a file
};

struct OutputTarget {
  std::string path;  // the file that is written (the end of the links)
  OutputRefusal refusal = OutputRefusal::None;
};

OutputTarget ResolveOutputTarget(const std::string& path);
// The system's error number that stands for a refusal (EACCES for a foreign link, as the kernel).
int RefusalError(const std::string& path, OutputRefusal refusal);
// Why nothing is written to `path`, for a message ending "was not written".
std::string RefusalReason(OutputRefusal refusal);
// True when both paths name one existing file (same device and inode, through links).
bool SameFile(const std::string& first, const std::string& second);

}  // namespace fvx
