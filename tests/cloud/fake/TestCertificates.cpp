/*
 * Runs the openssl command once per step to build a throwaway authority, a server certificate
 * signed by it, and a digest of the server's public key. Each run reads files that earlier runs
 * wrote, so the order of the steps in make matters. The files stay in the caller's folder, and the
 * returned struct carries their paths and the digest as text. A failed run throws and leaves
 * behind whatever was already written.
 */
#include "tests/cloud/fake/TestCertificates.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace cloudfake {
namespace {
// Runs openssl with the arguments, without a shell; its output goes to stdout_file when given.
void openssl(std::vector<std::string> args, const std::string& stdoutFile = "", const std::string& stdinFile = "") {
  args.insert(args.begin(), "openssl");
  // These pointers lead into the strings of args, so args must not change after this point. execvp
  // needs the null at the end.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("test certificates: cannot start openssl");
  // The child leaves by _exit, so it neither flushes output buffers copied from the parent nor
  // runs its exit handlers.
  if (pid == 0) {
    if (!stdoutFile.empty()) {
      if (!freopen(stdoutFile.c_str(), "wb", stdout)) _exit(126);
    }
    if (!stdinFile.empty()) {
      if (!freopen(stdinFile.c_str(), "rb", stdin)) _exit(126);
    }
    if (!freopen("/dev/null", "w", stderr)) _exit(126);
    execvp("openssl", argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("test certificates: openssl " + args[1] + " failed");
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

TestCertificates TestCertificates::make(const std::string& dir) {
  TestCertificates c;
  c.caFile = dir + "/test-ca.pem";
  c.certFile = dir + "/server.pem";
  c.keyFile = dir + "/server.key";
  std::string caKey = dir + "/test-ca.key", csr = dir + "/server.csr", ext = dir + "/server.ext";
  // The unnamed stream closes at the end of the statement, so the text is on disk before openssl
  // reads it.
  std::ofstream(ext) << "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                        "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n";
  openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", caKey,
           "-out", c.caFile, "-days", "2", "-subj", "/CN=Emberlorn test CA"});
  openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", c.keyFile, "-out",
           csr, "-subj", "/CN=127.0.0.1"});
  // The address goes in through the extension file here, because the signing request carries only
  // a subject name.
  openssl({"x509", "-req", "-in", csr, "-CA", c.caFile, "-CAkey", caKey, "-CAcreateserial", "-out", c.certFile,
           "-days", "2", "-extfile", ext});
  // The key pin a browser can be told to trust: base64(sha256(DER SubjectPublicKeyInfo)).
  std::string pub = dir + "/server.pub.der", digest = dir + "/server.pub.sha256", b64 = dir + "/server.pub.b64";
  openssl({"pkey", "-in", c.keyFile, "-pubout", "-outform", "DER", "-out", pub});
  openssl({"dgst", "-sha256", "-binary", "-out", digest, pub});
  openssl({"base64", "-A", "-in", digest, "-out", b64});
  c.spkiSha256 = readAll(b64);
  while (!c.spkiSha256.empty() && (c.spkiSha256.back() == '\n' || c.spkiSha256.back() == '\r')) c.spkiSha256.pop_back();
  return c;
}

}  // namespace cloudfake
