#pragma once
// A runtime whose HTTP is scripted by the test, with the record and credential stores in
// memory, so a login or storage test never reaches the network, the disk or a keyring.
#include <memory>

#include "runtime/storage/CredentialStore.h"
#include "runtime/storage/KeyValueStore.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/ScriptedHttpClient.h"

namespace testsupport {

class ScriptedNetFixture : public RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    rt::KeyValueStore::setCurrent(std::make_unique<rt::MemoryKeyValueStore>());
    rt::CredentialStore::setCurrent(std::make_unique<rt::MemoryCredentialStore>());
    auto http = std::make_unique<ScriptedHttpClient>();
    net = http.get();
    rt::HttpClient::setCurrent(std::move(http));
  }
  void TearDown() override {
    rt::HttpClient::setCurrent(nullptr);
    rt::KeyValueStore::setCurrent(nullptr);
    rt::CredentialStore::setCurrent(nullptr);
    RuntimeFixture::TearDown();
  }

  ScriptedHttpClient* net = nullptr;
};

}  // namespace testsupport
