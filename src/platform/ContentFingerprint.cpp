/*
 * Hashes bytes handed over in pieces with SHA-256 from libcrypto, whose functions are looked up at
 * run time. The constructor opens a digest context, Add feeds it and Result closes it. sound_
 * links the three: once it is false, later calls skip the library and Result returns without
 * marking the fingerprint read.
 */
#include "platform/ContentFingerprint.h"

#include <openssl/evp.h>

#include <cstring>

#include "core/platform/LoadedLibrary.h"

namespace fvx {
namespace {

// libcrypto's digest functions, found once per run; all null when the library is missing, and
// then no fingerprint is read.
struct Crypto {
  decltype(&EVP_MD_fetch) fetch = nullptr;
  decltype(&EVP_MD_CTX_new) newContext = nullptr;
  decltype(&EVP_MD_CTX_free) freeContext = nullptr;
  decltype(&EVP_DigestInit_ex) init = nullptr;
  decltype(&EVP_DigestUpdate) update = nullptr;
  decltype(&EVP_DigestFinal_ex) finish = nullptr;
  // Looked up once: each lookup by name takes the library's locks.
  const EVP_MD* sha256 = nullptr;

  Crypto() {
    const LoadedLibrary library(FERRAVIX_CRYPTO_SONAME);
    const bool found = library.Resolve("EVP_MD_fetch", fetch) && library.Resolve("EVP_MD_CTX_new", newContext) &&
                       library.Resolve("EVP_MD_CTX_free", freeContext) && library.Resolve("EVP_DigestInit_ex", init) &&
                       library.Resolve("EVP_DigestUpdate", update) && library.Resolve("EVP_DigestFinal_ex", finish);
    // sha256 stays null unless all six functions were found, so testing it alone covers the
    // function pointers too.
    if (found) sha256 = fetch(nullptr, "SHA256", nullptr);
  }
};

const Crypto& Library() {
  static const Crypto crypto;
  return crypto;
}

}  // namespace

// unique_ptr calls this for a non-null context only, and one is made only after the lookup
// succeeded, so freeContext is set.
void ContentFingerprint::Free::operator()(evp_md_ctx_st* context) const { Library().freeContext(context); }

ContentFingerprint::ContentFingerprint() {
  const Crypto& crypto = Library();
  if (!crypto.sha256) return;
  context_.reset(crypto.newContext());
  sound_ = context_ && crypto.init(context_.get(), crypto.sha256, nullptr) == 1;
}

ContentFingerprint::~ContentFingerprint() = default;

void ContentFingerprint::Add(std::string_view bytes) {
  sound_ = sound_ && Library().update(context_.get(), bytes.data(), bytes.size()) == 1;
}

FileFingerprint ContentFingerprint::Result() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  const bool made = sound_ && Library().finish(context_.get(), digest, &size) == 1;
  // Finalising ends the digest, so a second Result, or an Add after it, must not reach the
  // library.
  sound_ = false;
  FileFingerprint fingerprint;
  if (!made || size != fingerprint.digest.size()) return fingerprint;
  std::memcpy(fingerprint.digest.data(), digest, size);
  fingerprint.read = true;
  return fingerprint;
}

}  // namespace fvx
