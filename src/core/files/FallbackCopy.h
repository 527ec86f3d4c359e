#pragma once
// While a file is written in place (its folder takes no new file), a copy of its old contents:
// beside it when the folder takes one after all, else in the system's temporary folder, so that
// a run killed half-way leaves the old project somewhere. Made readable by the user alone.
#include <string>

namespace fvx {

class FallbackCopy {
 public:
  // Copies `path`; no copy when there is no room anywhere, which the write goes on without.
  explicit FallbackCopy(const std::string& path);
  FallbackCopy(const FallbackCopy&) = delete;
  FallbackCopy& operator=(const FallbackCopy&) = delete;

  // Where the copy is; empty when there is none.
  const std::string& Path() const { return path_; }
  // Once the new contents are on the disk the copy is not needed.
  void Remove() const;

 private:
  std::string path_;
};

}  // namespace fvx
