#pragma once
// Runs a part of a test in a forked copy of the test process, so the test's own state stays as
// it was: the copy's answer comes back through a pipe.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace reliability {

// Runs `body` in a child process and returns what it returned; a child that dies, or is still
// running after `seconds`, gives a text saying so.
std::string inChild(const std::function<std::string()>& body, int seconds = 120);

// 64-bit FNV-1a of the bytes: how a child names a record to its parent.
std::uint64_t fingerprint(const std::vector<std::uint8_t>& bytes);

}  // namespace reliability
