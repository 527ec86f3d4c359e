/*
 * Copies a file's old contents when constructed and holds the copy's name. CopyInto tries the
 * file's own folder first, and the temporary folder only when that gave an empty name. A failure
 * is silent: path_ stays empty and Remove does nothing. No destructor deletes the copy, so it
 * outlives the object unless Remove is called.
 */
#include "core/files/FallbackCopy.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

namespace fvx {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuffix = ".old";

bool CopyAll(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got == 0) return ::fsync(to) == 0;
    if (got < 0) return false;
    // A write may take fewer bytes than it was offered, so the rest is offered again.
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
      if (put <= 0) return false;
      done += put;
    }
  }
}

// mkstemps makes the file exclusively, mode 0600, under a name nobody can foresee.
std::string CopyInto(const fs::path& folder, const fs::path& original, int from) {
  // For "plan.dat" the template is ".plan.dat.XXXXXX.old"; mkstemps fills in the six X's and finds
  // them by the suffix length, 4.
  std::string name = (folder / ("." + original.filename().string() + ".XXXXXX")).string() + std::string(kSuffix);
  const int to = ::mkstemps(name.data(), static_cast<int>(kSuffix.size()));
  if (to < 0) return {};
  ::lseek(from, 0, SEEK_SET);
  const bool copied = CopyAll(from, to);
  ::close(to);
  if (copied) return name;
  ::unlink(name.c_str());
  return {};
}

}  // namespace

FallbackCopy::FallbackCopy(const std::string& path) {
  const int from = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return;
  const fs::path original(path);
  std::error_code error;
  path_ = CopyInto(original.has_parent_path() ? original.parent_path() : fs::path("."), original, from);
  const fs::path temporary = fs::temp_directory_path(error);
  if (path_.empty() && !error) path_ = CopyInto(temporary, original, from);
  ::close(from);
}

void FallbackCopy::Remove() const {
  if (!path_.empty()) ::unlink(path_.c_str());
}

}  // namespace fvx
