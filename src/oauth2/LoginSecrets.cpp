/*
 * Random bytes from OpenSSL become text in two forms: hexadecimal, and unpadded base64url for the
 * PKCE verifier and for the SHA-256 digest made from it. Nothing is kept here, so the caller must
 * hold on to the verifier whose challenge it sent.
 */
#include "src/oauth2/LoginSecrets.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace oauth2 {
namespace {
std::vector<unsigned char> randomBytes(std::size_t n) {
  std::vector<unsigned char> b(n);
  // A failed draw throws, so a caller never goes on with a zero-filled buffer.
  if (RAND_bytes(b.data(), static_cast<int>(n)) != 1) throw std::runtime_error("login: no strong random bytes");
  return b;
}

std::string base64url(const unsigned char* p, std::size_t n) {
  static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < n; i += 3) {
    unsigned v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
    out += a[(v >> 18) & 63];
    out += a[(v >> 12) & 63];
    out += a[(v >> 6) & 63];
    out += a[v & 63];
  }
  // For 32 bytes the loop stops at i = 30 with 40 characters; the two bytes left add three more,
  // giving 43. One byte left would add two.
  if (n - i == 1) {
    unsigned v = p[i] << 16;
    out += a[(v >> 18) & 63];
    out += a[(v >> 12) & 63];
  } else if (n - i == 2) {
    unsigned v = (p[i] << 16) | (p[i + 1] << 8);
    out += a[(v >> 18) & 63];
    out += a[(v >> 12) & 63];
    out += a[(v >> 6) & 63];
  }
  return out;
}
}  // namespace

std::string randomHex(std::size_t n) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : randomBytes(n)) {
    out += hex[c >> 4];
    out += hex[c & 15];
  }
  return out;
}

std::string pkceVerifier() {
  auto b = randomBytes(32);
  return base64url(b.data(), b.size());
}

std::string pkceChallenge(const std::string& verifier) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
  return base64url(digest, sizeof digest);
}

}  // namespace oauth2
