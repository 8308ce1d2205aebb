#pragma once
// What a test needs to talk to an npm package run by node: the source tree, a peer folder in
// the build tree, shell quoting, a command's output, and the package installed once.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testsupport {

// The source tree: $EMBERLORN_SOURCE_DIR as ctest sets it, else found from this file.
inline std::filesystem::path sourceDir() {
  if (const char* dir = std::getenv("EMBERLORN_SOURCE_DIR")) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

// <build>/NAME, beside the tests folder of the build tree.
inline std::filesystem::path buildFolder(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

inline std::string shellQuoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Runs the command through the shell and gives what it wrote; throws when it fails.
inline std::string runCommand(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start: " + command);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  if (status != 0) throw std::runtime_error("command failed (" + std::to_string(status) + "): " + command);
  return output;
}

// Installs PACKAGE@VERSION into folder (once; safe from several test processes).
inline void installNpmPeer(const std::filesystem::path& folder, const std::string& package) {
  runCommand(shellQuoted(sourceDir() / "tests/support/npm-peer-install.sh") + " " + shellQuoted(folder) + " " +
             shellQuoted(package));
}

}  // namespace testsupport
