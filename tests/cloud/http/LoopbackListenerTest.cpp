// The return listener on 127.0.0.1: one page, reported once, nothing else served.
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "runtime/net/LoopbackListener.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TickUntil.h"

namespace {

class LoopbackListenerTest : public testsupport::RuntimeFixture {
 protected:
  // Asks the listener from another thread while this one ticks.
  httplib::Result ask(int port, const std::string& method, const std::string& target) {
    auto f = std::async(std::launch::async, [=] {
      httplib::Client c("127.0.0.1", port);
      // Limits how long f.get() can block on a silent connection if tickUntil gives up before the
      // request is done.
      c.set_read_timeout(10, 0);
      return method == "GET" ? c.Get(target.c_str()) : c.Post(target.c_str(), "x", "text/plain");
    });
    testsupport::tickUntil([&] { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return f.get();
  }
};

TEST_F(LoopbackListenerTest, TheReturnPathIsAnsweredAndReportedOnce) {
  std::vector<std::string> reported;
  rt::LoopbackListener l("/index.html", "<p>you can close this tab</p>", [&](const std::string& t) { reported.push_back(t); });
  EXPECT_EQ(l.address(), "http://127.0.0.1:" + std::to_string(l.port()) + "/index.html");
  // The wrong path and the wrong method come first, so the single report expected at the end also
  // proves that neither was reported or used up the one report.
  auto other = ask(l.port(), "GET", "/favicon.ico");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
  auto post = ask(l.port(), "POST", "/index.html?code=x");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 404);
  auto r = ask(l.port(), "GET", "/index.html?code=abc&state=1.s");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_NE(r->body.find("you can close this tab"), std::string::npos);
  // A second good request; its answer is not looked at, only that it adds nothing to reported.
  ask(l.port(), "GET", "/index.html?code=second");
  EXPECT_EQ(reported, std::vector<std::string>{"/index.html?code=abc&state=1.s"});
}

TEST_F(LoopbackListenerTest, TheListenerClosesWithItsOwner) {
  int port = 0;
  {
    // The inner block destroys the listener before the client asks. No request reaches it, so it
    // needs no callback.
    rt::LoopbackListener l("/index.html", "", nullptr);
    port = l.port();
  }
  httplib::Client c("127.0.0.1", port);
  c.set_connection_timeout(2, 0);
  // An httplib result is false when no answer came at all; even a 404 would make it true and fail
  // this check.
  EXPECT_FALSE(c.Get("/index.html"));
}

}  // namespace
