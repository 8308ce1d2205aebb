#pragma once
// The per-login values that bind a return to the login that asked for it: a random state and a
// PKCE pair (S256). Drawn from the system's strong random source, never the game's seeded one.
#include <string>

namespace oauth2 {

// n random bytes as lowercase hexadecimal (2n characters).
std::string randomHex(std::size_t n);
// A code verifier: 32 random bytes, base64url without padding (43 characters).
std::string pkceVerifier();
// base64url(SHA-256(verifier)) without padding.
std::string pkceChallenge(const std::string& verifier);

}  // namespace oauth2
