/*
 * Looks up a named value and converts it to the type asked for, or returns the fallback. Text and
 * numbers convert both ways, while Booleans convert to and from nothing; the stored value stays as
 * it was.
 */
#include "runtime/display/Params.h"

#include <charconv>
#include <cmath>

namespace rt {

std::string Params::string(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(name);
  if (it == values_.end()) return fallback;
  if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
  if (const auto* d = std::get_if<double>(&it->second)) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, *d);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buf, r.ptr);
  }
  return fallback;
}

double Params::number(const std::string& name, double fallback) const {
  auto it = values_.find(name);
  if (it == values_.end()) return fallback;
  if (const auto* d = std::get_if<double>(&it->second)) return *d;
  if (const auto* s = std::get_if<std::string>(&it->second)) {
    double v = 0;
    const char* end = s->data() + s->size();
    auto r = std::from_chars(s->data(), end, v);
    // The whole text must be a finite number: "12px" stops early and "inf" parses but is not
    // finite, so both give the fallback.
    if (r.ec == std::errc() && r.ptr == end && !s->empty() && std::isfinite(v)) return v;
  }
  return fallback;
}

bool Params::boolean(const std::string& name, bool fallback) const {
  auto it = values_.find(name);
  if (it == values_.end()) return fallback;
  if (const auto* b = std::get_if<bool>(&it->second)) return *b;
  return fallback;
}

}  // namespace rt
