#pragma once
// Protected storage for credentials (an access token). The Secret Service (through libsecret)
// where one is reachable on the session bus; otherwise memory only, for this run. A credential
// never goes to a file in the clear.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  virtual void store(const std::string& record, const std::string& key, const std::string& secret) = 0;
  virtual std::optional<std::string> lookup(const std::string& record, const std::string& key) = 0;
  virtual void remove(const std::string& record, const std::string& key) = 0;
  // "secret service" or "memory": for the log.
  virtual const char* where() const = 0;

  // The Secret Service when the session bus has one, else the memory store (chosen once).
  static CredentialStore& current();
  static void setCurrent(std::unique_ptr<CredentialStore> store);
};

class MemoryCredentialStore : public CredentialStore {
 public:
  void store(const std::string& record, const std::string& key, const std::string& secret) override {
    items_[record + "\n" + key] = secret;
  }
  std::optional<std::string> lookup(const std::string& record, const std::string& key) override {
    auto it = items_.find(record + "\n" + key);
    return it == items_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  void remove(const std::string& record, const std::string& key) override { items_.erase(record + "\n" + key); }
  const char* where() const override { return "memory"; }

 private:
  std::map<std::string, std::string> items_;
};

// The Secret Service; open() gives nullptr when none answers on the session bus.
class SecretServiceCredentialStore : public CredentialStore {
 public:
  static std::unique_ptr<SecretServiceCredentialStore> open();
  void store(const std::string& record, const std::string& key, const std::string& secret) override;
  std::optional<std::string> lookup(const std::string& record, const std::string& key) override;
  void remove(const std::string& record, const std::string& key) override;
  const char* where() const override { return "secret service"; }
};

}  // namespace rt
