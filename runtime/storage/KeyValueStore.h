#pragma once
// The small local key-value store: named records, each a JSON object, found by record name and
// store path. Every write is flushed at once. Credentials do not go here (see CredentialStore).
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // The record's data; an empty object when there is none (or it cannot be read).
  virtual nlohmann::json read(const std::string& name, const std::string& path) = 0;
  // Replaces the record's data and flushes it to storage.
  virtual void write(const std::string& name, const std::string& path, const nlohmann::json& data) = 0;

  static KeyValueStore& current();
  // Installs a store (nullptr: records as files in the storage folder).
  static void setCurrent(std::unique_ptr<KeyValueStore> store);
};

// Each record is one JSON file under "<storage folder>/records/", written by atomic replace.
class FileKeyValueStore : public KeyValueStore {
 public:
  nlohmann::json read(const std::string& name, const std::string& path) override;
  void write(const std::string& name, const std::string& path, const nlohmann::json& data) override;
  // The file that holds the record.
  static std::string fileOf(const std::string& name, const std::string& path);
};

class MemoryKeyValueStore : public KeyValueStore {
 public:
  nlohmann::json read(const std::string& name, const std::string& path) override;
  void write(const std::string& name, const std::string& path, const nlohmann::json& data) override;

 private:
  nlohmann::json records_ = nlohmann::json::object();
};

}  // namespace rt
