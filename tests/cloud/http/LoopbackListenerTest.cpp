// The return listener on 127.0.0.1: one page for the awaited return, nothing else served, and
// open whatever it is sent until its owner closes it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "runtime/net/LoopbackListener.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TickUntil.h"

namespace {

// The predicate in listen compares the whole target with this text, so the order of the parameters
// counts too.
constexpr const char* kReturn = "/index.html?code=abc&state=good";

class LoopbackListenerTest : public testsupport::RuntimeFixture {
 protected:
  // Asks the listener from another thread while this one ticks.
  httplib::Result ask(int port, const std::string& method, const std::string& target) {
    auto f = std::async(std::launch::async, [=] {
      httplib::Client c("127.0.0.1", port);
      c.set_read_timeout(10, 0);
      return method == "GET" ? c.Get(target.c_str()) : c.Post(target.c_str(), "x", "text/plain");
    });
    // Polls with a zero wait: a blocking get here would stop the ticks while the client still
    // waits for its answer.
    testsupport::tickUntil([&] { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return f.get();
  }
  // The listener takes only the return that carries the awaited state, as a login does.
  std::unique_ptr<rt::LoopbackListener> listen() {
    // The predicate notes each target before it judges it, so refused ones are in offered as well.
    // It holds this fixture's pointer, so the listener must not outlive the test.
    return std::make_unique<rt::LoopbackListener>("/index.html", "<p>you can close this tab</p>",
                                                  [this](const std::string& t) {
                                                    offered.push_back(t);
                                                    return t == kReturn;
                                                  });
  }
  // A raw connection to the listener (no request sent yet).
  static int connectTo(int port) {
    // The caller owns the returned descriptor and closes it.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    // EXPECT and not ASSERT, because a fatal check cannot be used in a function that returns a
    // value.
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Bounds a blocking recv to two seconds, so a connection that is never closed fails the test
    // instead of hanging it.
    timeval wait{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return fd;
  }
  void expectTheReturnStillAnswered(int port) {
    auto r = ask(port, "GET", kReturn);
    // A failure here leaves only this helper; the caller's test runs on.
    ASSERT_TRUE(r) << "the listener stopped listening";
    EXPECT_EQ(r->status, 200);
    EXPECT_NE(r->body.find("you can close this tab"), std::string::npos);
  }

  std::vector<std::string> offered;
};

TEST_F(LoopbackListenerTest, EveryRequestButTheAwaitedReturnIsRefusedAndTheListenerWaitsOn) {
  auto l = listen();
  EXPECT_EQ(l->address(), "http://127.0.0.1:" + std::to_string(l->port()) + "/index.html");
  struct Row {
    std::string method, target;
    int status;
  };
  // All rows go to one listener, so their order matters. A wrong method or path gives 404, a GET
  // of the right path that the predicate turns down gives 400, and only the awaited return gives
  // 200.
  std::vector<Row> rows = {
      {"GET", "/favicon.ico", 404},
      {"POST", "/index.html?code=abc&state=good", 404},
      {"GET", "/index.html?error=access_denied", 400},
      {"GET", "/index.html?code=x&state=forged", 400},
      {"GET", "/index.html", 400},
      {"GET", kReturn, 200},
      {"GET", "/index.html?code=x&state=forged", 400},  // after the return too
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.method + " " + row.target);
    auto r = ask(l->port(), row.method, row.target);
    ASSERT_TRUE(r) << "no answer: the listener closed";
    EXPECT_EQ(r->status, row.status);
    EXPECT_EQ(r->body.find("you can close this tab") != std::string::npos, row.status == 200);
  }
  // Of the seven requests the two answered 404 are missing here; the other five appear in the
  // order sent.
  EXPECT_EQ(offered, (std::vector<std::string>{"/index.html?error=access_denied", "/index.html?code=x&state=forged",
                                               "/index.html", kReturn, "/index.html?code=x&state=forged"}))
      << "only GETs of the return path reach the owner";
}

TEST_F(LoopbackListenerTest, ASilentConnectionIsDroppedAfterThirtySecondsAndTheReturnStillComes) {
  auto l = listen();
  int silent = connectTo(l->port());
  // At 24 ticks a second, thirty seconds are 720 ticks. The checks stand at 710 and 730, ten ticks
  // to either side.
  tick(24 * 30 - 10);
  char byte = 0;
  // On an open connection with nothing to read, a recv that does not wait returns -1; a closed one
  // would give 0.
  EXPECT_LT(::recv(silent, &byte, 1, MSG_DONTWAIT), 0) << "still open before its time";
  tick(20);
  // This recv may wait: 0 means the other end closed, while running into the timeout would give
  // -1.
  EXPECT_EQ(::recv(silent, &byte, 1, 0), 0) << "closed by the listener";
  ::close(silent);
  expectTheReturnStillAnswered(l->port());
}

TEST_F(LoopbackListenerTest, ARequestOverSixteenKiBIsAnswered431AndTheReturnStillComes) {
  auto l = listen();
  // The padding alone is 17408 bytes, over the limit of 16384, though the path is the right one.
  // The empty offered list below shows that the answer comes without asking the predicate.
  auto big = ask(l->port(), "GET", "/index.html?pad=" + std::string(17 * 1024, 'x'));
  ASSERT_TRUE(big);
  EXPECT_EQ(big->status, 431);
  EXPECT_TRUE(offered.empty());
  expectTheReturnStillAnswered(l->port());
}

TEST_F(LoopbackListenerTest, TheListenerClosesWithItsOwner) {
  int port = 0;
  {
    // No request is made while this listener lives, so it needs no predicate. The port is kept
    // outside the block to ask again once the listener is gone.
    rt::LoopbackListener l("/index.html", "", nullptr);
    port = l.port();
  }
  httplib::Client c("127.0.0.1", port);
  c.set_connection_timeout(2, 0);
  EXPECT_FALSE(c.Get("/index.html"));
}

}  // namespace
