/*
 * Picks where credentials are kept and talks to the Secret Service through libsecret. The first
 * call of current() probes the service with open() and puts either that store or a memory store in
 * the slot, where it stays until setCurrent() replaces it. Failures while storing, looking up or
 * removing are logged and not thrown, so a caller learns of a lost write by looking the secret up
 * again.
 */
#include "runtime/storage/CredentialStore.h"

#include <libsecret/secret.h>

#include <cstdlib>

#include "runtime/core/Trace.h"

namespace rt {
namespace {
std::unique_ptr<CredentialStore>& slot() {
  static std::unique_ptr<CredentialStore> store;
  return store;
}

const SecretSchema* schema() {
  // A secret is found again by the schema name and both attributes, so renaming one of them
  // orphans what is already stored. The attribute names must match those passed in the calls
  // below.
  static const SecretSchema s = {
      "org.emberlorn.Credential",
      SECRET_SCHEMA_NONE,
      {{"record", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &s;
}

// Logs a failure without its details beyond libsecret's own message (which holds no secret).
void traceError(const char* what, GError* error) {
  trace(std::string("credentials: ") + what + " failed" + (error ? std::string(": ") + error->message : ""));
  // Frees the error on behalf of the callers, which must not touch it afterwards.
  if (error) g_error_free(error);
}
}  // namespace

CredentialStore& CredentialStore::current() {
  if (!slot()) {
    auto secret = SecretServiceCredentialStore::open();
    if (secret) slot() = std::move(secret);
    else slot() = std::make_unique<MemoryCredentialStore>();
    trace(std::string("credentials: kept in ") + slot()->where());
  }
  return *slot();
}

// Destroys the former store, so references got earlier from current() dangle. After nullptr the
// next current() chooses again.
void CredentialStore::setCurrent(std::unique_ptr<CredentialStore> store) { slot() = std::move(store); }

std::unique_ptr<SecretServiceCredentialStore> SecretServiceCredentialStore::open() {
  // Without a session bus, libsecret would try to start one: do not go looking.
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) return nullptr;
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
  if (!service) {
    traceError("reaching the secret service", error);
    return nullptr;
  }
  g_object_unref(service);
  return std::unique_ptr<SecretServiceCredentialStore>(new SecretServiceCredentialStore());
}

void SecretServiceCredentialStore::store(const std::string& record, const std::string& key, const std::string& secret) {
  GError* error = nullptr;
  std::string label = "Emberlorn " + record;
  // Storing the same record and key again replaces the secret. The label is for display and plays
  // no part in a lookup.
  secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                             "record", record.c_str(), "key", key.c_str(), nullptr);
  if (error) traceError("storing", error);
}

std::optional<std::string> SecretServiceCredentialStore::lookup(const std::string& record, const std::string& key) {
  GError* error = nullptr;
  gchar* pw = secret_password_lookup_sync(schema(), nullptr, &error, "record", record.c_str(), "key", key.c_str(), nullptr);
  if (error) traceError("looking up", error);
  // Null means no match or a failure already logged; the caller gets nullopt for both.
  if (!pw) return std::nullopt;
  std::string out(pw);
  secret_password_free(pw);
  return out;
}

void SecretServiceCredentialStore::remove(const std::string& record, const std::string& key) {
  GError* error = nullptr;
  secret_password_clear_sync(schema(), nullptr, &error, "record", record.c_str(), "key", key.c_str(), nullptr);
  if (error) traceError("removing", error);
}

}  // namespace rt
