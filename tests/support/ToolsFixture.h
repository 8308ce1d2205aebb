#pragma once
// A fresh runtime and a fresh tools library for each test.
#include "src/tools/resetTools.h"
#include "tests/support/RuntimeFixture.h"

namespace testsupport {

class ToolsFixture : public RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    tools::resetToolsState();
  }
  void TearDown() override {
    tools::resetToolsState();
    RuntimeFixture::TearDown();
  }
};

}  // namespace testsupport
