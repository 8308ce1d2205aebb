#pragma once
// A test certificate authority and a server certificate for 127.0.0.1 signed by it, made with
// the openssl command in a folder of the caller's. The certificate names the address 127.0.0.1
// only, so the same server reached as "localhost" fails the TLS check.
#include <string>

namespace cloudfake {

struct TestCertificates {
  std::string caFile;      // the authority's certificate (PEM): the game's "ca-file"
  std::string certFile;    // the server's certificate (PEM)
  std::string keyFile;     // the server's private key (PEM)
  std::string spkiSha256;  // base64 SHA-256 of the server key's SubjectPublicKeyInfo (for a browser)

  // Makes the files in folder; throws std::runtime_error when openssl fails.
  static TestCertificates make(const std::string& folder);
};

}  // namespace cloudfake
