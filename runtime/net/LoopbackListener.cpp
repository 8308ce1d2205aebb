/*
 * Serves one page over non-blocking sockets, with all its work done in pump(), which the
 * constructor registers with the runtime. Each pump accepts the waiting connections, then moves
 * each one along: readFrom gathers the request, answer picks the reply, and pump sends it and
 * closes the socket. A connection's `out` text doubles as its state: empty while the request is
 * still being read, filled once a reply is due.
 */
#include "runtime/net/LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

#include "runtime/core/Trace.h"

namespace rt {
namespace {
constexpr std::size_t kMaxRequest = 16 * 1024;
constexpr int kMaxTicks = 24 * 30;  // a connection that says nothing for 30 s is dropped

// Adds the flag to those already set, so the descriptor's other status flags stay as they are.
void nonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

std::string response(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
}
}  // namespace

LoopbackListener::LoopbackListener(std::string path, std::string page, Received received)
    : path_(std::move(path)), page_(std::move(page)), received_(std::move(received)) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw std::runtime_error("loopback listener: no socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname below writes the chosen one back into
  // addr.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  // A constructor that throws gets no destructor call, so a failure here has to close the socket
  // itself.
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 8) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd_);
    throw std::runtime_error("loopback listener: cannot listen on 127.0.0.1");
  }
  // pump() accepts until accept4 fails; on a blocking socket that last call would stall the whole
  // tick.
  nonBlocking(fd_);
  port_ = ntohs(addr.sin_port);
  pumpHandle_ = Runtime::instance().addPump([this] { pump(); });
  trace("loopback listener: listening on port " + std::to_string(port_));
}

LoopbackListener::~LoopbackListener() {
  for (auto& [fd, c] : connections_) ::close(fd);
  if (fd_ >= 0) ::close(fd_);
  trace("loopback listener: closed");
}

std::string LoopbackListener::address() const { return "http://127.0.0.1:" + std::to_string(port_) + path_; }

void LoopbackListener::pump() {
  for (;;) {
    int c = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (c < 0) break;
    connections_.emplace(c, Connection{});
  }
  // Finished sockets are gathered first, as erasing from the map inside the loop would invalidate
  // its iterator.
  std::vector<int> done;
  for (auto& [fd, c] : connections_) {
    if (c.out.empty()) readFrom(fd, c);
    if (!c.out.empty()) {
      // A reply may take several pumps: `sent` marks where to go on, and a full socket buffer
      // (EAGAIN) only waits. MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE
      // that ends the process.
      ssize_t n = ::send(fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
      if (n > 0) c.sent += static_cast<std::size_t>(n);
      if (c.sent >= c.out.size() || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) done.push_back(fd);
    } else if (++c.ticks > kMaxTicks) {
      done.push_back(fd);
    }
  }
  for (int fd : done) {
    ::close(fd);
    connections_.erase(fd);
  }
}

void LoopbackListener::readFrom(int fd, Connection& c) {
  char buf[4096];
  for (;;) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n > 0) {
      c.in.append(buf, static_cast<std::size_t>(n));
      if (c.in.size() > kMaxRequest) {
        c.out = response("431 Request Header Fields Too Large", "");
        return;
      }
      continue;
    }
    // The peer closed its side before the blank line that ends the header. With the blank line
    // present the request is still answered below.
    if (n == 0 && c.in.find("\r\n\r\n") == std::string::npos) c.out = response("400 Bad Request", "");
    break;
  }
  if (c.out.empty() && c.in.find("\r\n\r\n") != std::string::npos) answer(c);
}

void LoopbackListener::answer(Connection& c) {
  // Request line: METHOD SP TARGET SP VERSION
  auto lineEnd = c.in.find("\r\n");
  std::string line = c.in.substr(0, lineEnd);
  auto s1 = line.find(' ');
  auto s2 = line.find(' ', s1 == std::string::npos ? 0 : s1 + 1);
  if (s1 == std::string::npos || s2 == std::string::npos) {
    c.out = response("400 Bad Request", "");
    return;
  }
  std::string method = line.substr(0, s1);
  // For "GET /a?b=1 HTTP/1.1", s1 is 3 and s2 is 10, so the target is the 6 characters "/a?b=1"
  // and its path "/a".
  std::string target = line.substr(s1 + 1, s2 - s1 - 1);
  std::string targetPath = target.substr(0, target.find('?'));
  if (method != "GET" || targetPath != path_) {
    trace("loopback listener: refused a request for another page");
    c.out = response("404 Not Found", "<!doctype html><title>Not found</title>");
    return;
  }
  bool taken = false;
  if (received_) Runtime::instance().guarded([&] { taken = received_(target); });
  if (!taken) {
    trace("loopback listener: refused a request that is not the awaited return");
    c.out = response("400 Bad Request", "<!doctype html><title>Bad request</title>");
    return;
  }
  trace("loopback listener: the return page was reached");
  c.out = response("200 OK", page_);
}

}  // namespace rt
