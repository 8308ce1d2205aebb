/*
 * Gives an answer's raw body as text or as JSON, parsed anew on each call of data().
 */
#include "src/oauth2/APIEvent.h"

namespace oauth2 {
namespace {
nlohmann::json parsed(const RawData& raw) {
  if (std::holds_alternative<std::monostate>(raw)) return nullptr;
  std::string text = rawText(raw);
  // Exceptions are off, so a body that is not JSON comes back as a JSON string of its text instead
  // of throwing.
  auto j = nlohmann::json::parse(text, nullptr, false);
  return j.is_discarded() ? nlohmann::json(text) : j;
}
}  // namespace

std::string rawText(const RawData& raw) {
  if (const auto* s = std::get_if<std::string>(&raw)) return *s;
  if (const auto* b = std::get_if<Bytes>(&raw)) return std::string(b->begin(), b->end());
  return "";
}

nlohmann::json APIEvent::data() const { return parsed(rawData); }
nlohmann::json APIErrorEvent::data() const { return parsed(rawData); }

}  // namespace oauth2
