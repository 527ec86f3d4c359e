#pragma once
// A folder of this run alone, inside the per-user private folder: two runs at once never share a
// graph picture or an attachment. Its name is unguessable, its mode 0700, and the run holds a lock
// on it for as long as it lives, so that a later start can tell the folder of a run that crashed
// (unlocked) from one still at work, and sweep it.
#include <string>

namespace fvx {

class RunFolder {
 public:
  // Makes the folder inside `privateDir` after sweeping the folders of runs that are gone; no
  // folder when `privateDir` is empty or the folder cannot be made. A `privateDir` made for this
  // run alone goes with the run's folder.
  explicit RunFolder(const std::string& privateDir, bool privateDirOfThisRun = false);
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Why there is no folder, naming the folder; empty when there is one.
  const std::string& Problem() const { return problem_; }
  // The descriptor that holds the lock. A child process that inherits it keeps the folder from
  // being removed until it ends (the mail program reading its attachment).
  int LockDescriptor() const { return lock_; }
  // Lets go of the lock and removes the folder, unless a child still holds it.
  void Release();

 private:
  void Make(const std::string& privateDir);

  std::string privateDir_;
  bool privateDirOfThisRun_ = false;
  std::string path_;
  std::string problem_;
  int lock_ = -1;
};

// Removes every run folder in `privateDir` that no live process holds, through descriptors of the
// folder it opened (never by a path another user could change under it). Safe while other runs
// start only under the lock of `privateDir` that RunFolder takes.
void SweepRunFolders(const std::string& privateDir);

}  // namespace fvx
