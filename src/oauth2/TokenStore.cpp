/*
 * Each client id has an entry in a shared key-value record with the time, the lifetime and a
 * marker, while the token itself goes to the credential store. read() joins the two, and write()
 * replaces the client's whole entry.
 */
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
  auto& kv = rt::KeyValueStore::current();
  auto data = kv.read(RECORD, PATH);
  if (!data.contains(clientId_) || !data[clientId_].is_object()) {
    data[clientId_] = nlohmann::json::object();
    kv.write(RECORD, PATH, data);
  }
}

TokenStore::Entry TokenStore::read() const {
  Entry e;
  auto data = rt::KeyValueStore::current().read(RECORD, PATH);
  if (!data.contains(clientId_) || !data[clientId_].is_object()) return e;
  const auto& j = data[clientId_];
  if (j.contains("record_in") && j["record_in"].is_number()) e.record_in = j["record_in"].get<std::int64_t>();
  if (j.contains("expires_in")) e.expires_in = j["expires_in"];
  // Only a non-null marker matters, not its content; after a logout it is null and the credential
  // store is not asked.
  if (j.contains("access_token") && !j["access_token"].is_null())
    e.access_token = rt::CredentialStore::current().lookup(RECORD, clientId_);
  return e;
}

void TokenStore::write(const std::optional<std::string>& token, const nlohmann::json& lifetime, double nowSeconds) {
  // The credential store comes first, so if it throws, the record still describes the earlier
  // state.
  auto& creds = rt::CredentialStore::current();
  if (token) creds.store(RECORD, clientId_, *token);
  else creds.remove(RECORD, clientId_);
  auto& kv = rt::KeyValueStore::current();
  // The record is read and written back whole, which keeps the entries of other client ids.
  auto data = kv.read(RECORD, PATH);
  // Rounding down, 1000.9 to 1000, makes a token seem slightly older, never younger.
  data[clientId_] = {{"record_in", static_cast<std::int64_t>(std::floor(nowSeconds))},
                     {"access_token", token ? heldMarker() : nlohmann::json(nullptr)},
                     {"expires_in", lifetime}};
  kv.write(RECORD, PATH, data);
}

}  // namespace oauth2
