#pragma once
// The fingerprint a plant summary knows a project's copies by, made from the bytes as the
// project's read reads them, so the file is read once and the fingerprint is of what was estimated.
#include <memory>
#include <string_view>

#include "core/summary/ProjectCopies.h"

struct evp_md_ctx_st;

namespace fvx {

class ContentFingerprint {
 public:
  ContentFingerprint();
  ~ContentFingerprint();
  ContentFingerprint(const ContentFingerprint&) = delete;
  ContentFingerprint& operator=(const ContentFingerprint&) = delete;

  // The next bytes of the file.
  void Add(std::string_view bytes);
  // The fingerprint of every byte added; not read when the digest could not be made.
  FileFingerprint Result();

 private:
  struct Free {
    void operator()(evp_md_ctx_st* context) const;
  };
  std::unique_ptr<evp_md_ctx_st, Free> context_;
  bool sound_ = false;
};

}  // namespace fvx
