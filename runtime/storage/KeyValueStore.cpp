/*
 * Keeps named JSON records in files or in memory, behind one process-wide store reached through
 * current(). The file store turns store path and record name into a file path with fileOf and
 * leaves the disk work to Storage. A missing, unreadable or malformed record reads as an empty
 * object, while a failed write throws to the caller.
 */
#include "runtime/storage/KeyValueStore.h"

#include <cctype>

#include "runtime/core/Trace.h"
#include "runtime/storage/Storage.h"

namespace rt {
namespace {
// A record is a few hundred bytes; anything past this is no record of ours.
constexpr std::size_t kMaxRecordBytes = 64 * 1024;

std::unique_ptr<KeyValueStore>& slot() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}

// Letters, digits, '-' and '_' stay; every other byte becomes %XX, so no name leaves the folder.
std::string fileSafe(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The byte is unsigned because a negative char is invalid for isalnum and as an index into hex.
  // '%' is escaped too, so different names stay different: "a/b" gives "a%2Fb", and "a%2Fb" gives
  // "a%252Fb".
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_') out += static_cast<char>(c);
    else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}
}  // namespace

KeyValueStore& KeyValueStore::current() {
  // Runs on first use and again after setCurrent(nullptr). A reference from here ends when
  // setCurrent replaces the store.
  if (!slot()) slot() = std::make_unique<FileKeyValueStore>();
  return *slot();
}

void KeyValueStore::setCurrent(std::unique_ptr<KeyValueStore> store) { slot() = std::move(store); }

std::string FileKeyValueStore::fileOf(const std::string& name, const std::string& path) {
  return Storage::folder() + "/records/" + fileSafe(path) + "/" + fileSafe(name) + ".json";
}

nlohmann::json FileKeyValueStore::read(const std::string& name, const std::string& path) {
  try {
    auto bytes = Storage::read(fileOf(name, path), kMaxRecordBytes);
    if (!bytes) return nlohmann::json::object();
    // With exceptions off, malformed text gives a discarded value, which fails the is_object test
    // just as an array does.
    auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (j.is_object()) return j;
    trace("records: " + name + " is not an object; starting it empty");
  } catch (const std::exception& e) {
    trace(std::string("records: cannot read ") + name + ": " + e.what());
  }
  return nlohmann::json::object();
}

void FileKeyValueStore::write(const std::string& name, const std::string& path, const nlohmann::json& data) {
  std::string text = data.dump();
  Storage::write(fileOf(name, path), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

nlohmann::json MemoryKeyValueStore::read(const std::string& name, const std::string& path) {
  auto key = path + "\n" + name;
  // The contains test comes first because operator[] on a missing key would insert a null into
  // records_.
  return records_.contains(key) ? records_[key] : nlohmann::json::object();
}

void MemoryKeyValueStore::write(const std::string& name, const std::string& path, const nlohmann::json& data) {
  records_[path + "\n" + name] = data;
}

}  // namespace rt
