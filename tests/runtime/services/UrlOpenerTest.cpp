// The system opener hands over web addresses only.
#include <gtest/gtest.h>

#include "runtime/services/UrlOpener.h"
#include "tests/support/RuntimeFixture.h"

namespace {

// Opens each address in turn and looks for the refusal in the fixture's log, which is cleared
// first so that an earlier refusal cannot satisfy a later check.
class UrlOpenerTest : public testsupport::RuntimeFixture {};

TEST_F(UrlOpenerTest, TheSystemOpenerRefusesAddressesThatAreNotWebPages) {
  rt::SystemUrlOpener opener;
  for (const char* url : {"file:///etc/passwd", "-h", "javascript:alert(1)", ""}) {
    log.clear();
    opener.open(url, "_blank");
    EXPECT_TRUE(logged("url opener: refused a non-web address")) << url;
  }
}

}  // namespace
