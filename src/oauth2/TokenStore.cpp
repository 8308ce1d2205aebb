#include "src/oauth2/TokenStore.h"

#include <cmath>

#include "runtime/core/Trace.h"
#include "runtime/storage/CredentialStore.h"
#include "runtime/storage/KeyValueStore.h"

namespace oauth2 {
namespace {
// What the record holds in place of a token kept in the credential store.
nlohmann::json heldMarker() { return {{"held", "credential store"}}; }
}  // namespace

TokenStore::TokenStore(std::string clientId) : clientId_(std::move(clientId)) {
  auto data = rt::KeyValueStore::current().read(RECORD, PATH);
  if (!data.contains(clientId_) || !data[clientId_].is_object()) {
    data[clientId_] = nlohmann::json::object();
    keep(std::move(data));
  }
}

nlohmann::json TokenStore::record() const {
  return unwritten_ ? *unwritten_ : rt::KeyValueStore::current().read(RECORD, PATH);
}

void TokenStore::keep(nlohmann::json data) {
  try {
    rt::KeyValueStore::current().write(RECORD, PATH, data);
    unwritten_.reset();
  } catch (const std::exception& e) {
    // A full disk or a record that cannot be replaced: the login goes on with the record in
    // memory for this run (a run starts logged out, so nothing later needs the file).
    if (!unwritten_) rt::trace(std::string("login: the record is kept in memory for this run: ") + e.what());
    unwritten_ = std::move(data);
  }
}

TokenStore::Entry TokenStore::read() const {
  Entry e;
  auto data = record();
  if (!data.contains(clientId_) || !data[clientId_].is_object()) return e;
  const auto& j = data[clientId_];
  if (j.contains("record_in") && j["record_in"].is_number()) e.record_in = j["record_in"].get<std::int64_t>();
  if (j.contains("expires_in")) e.expires_in = j["expires_in"];
  if (j.contains("access_token") && !j["access_token"].is_null())
    e.access_token = rt::CredentialStore::current().lookup(RECORD, clientId_);
  return e;
}

void TokenStore::write(const std::optional<std::string>& token, const nlohmann::json& lifetime, double nowSeconds) {
  auto& creds = rt::CredentialStore::current();
  if (token) creds.store(RECORD, clientId_, *token);
  else creds.remove(RECORD, clientId_);
  auto data = record();
  data[clientId_] = {{"record_in", static_cast<std::int64_t>(std::floor(nowSeconds))},
                     {"access_token", token ? heldMarker() : nlohmann::json(nullptr)},
                     {"expires_in", lifetime}};
  keep(std::move(data));
}

}  // namespace oauth2
