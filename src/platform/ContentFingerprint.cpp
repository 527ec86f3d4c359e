#include "platform/ContentFingerprint.h"

#include <openssl/evp.h>

#include <string>

namespace fvx {
namespace {

// Looked up once: each lookup by name takes the library's locks.
const EVP_MD* Sha256() {
  static const EVP_MD* const digest = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  return digest;
}

}  // namespace

void ContentFingerprint::Free::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

ContentFingerprint::ContentFingerprint() : context_(EVP_MD_CTX_new()) {
  sound_ = context_ && Sha256() && EVP_DigestInit_ex(context_.get(), Sha256(), nullptr) == 1;
}

ContentFingerprint::~ContentFingerprint() = default;

void ContentFingerprint::Add(std::string_view bytes) {
  sound_ = sound_ && EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) == 1;
}

FileFingerprint ContentFingerprint::Result() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!sound_ || EVP_DigestFinal_ex(context_.get(), digest, &size) != 1) return {};
  sound_ = false;
  return {true, std::string(reinterpret_cast<const char*>(digest), size)};
}

}  // namespace fvx
