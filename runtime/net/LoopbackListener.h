#pragma once
// A one-page HTTP listener on 127.0.0.1 (a free port), pumped each tick on the one thread: the
// return address of a browser login. Each GET request for its one path is offered to its owner
// with its target (path and query): one the owner takes is answered with the page, one it
// does not take with 400; every other request gets 404. It keeps listening, whatever it is
// sent, until it is destroyed. A connection silent for 30 s is dropped, and a request over
// 16 KiB is answered 431.
#include <functional>
#include <map>
#include <string>

#include "runtime/core/Runtime.h"

namespace rt {

class LoopbackListener {
 public:
  // Whether the request is the one awaited (answered with the page); false gives 400.
  using Received = std::function<bool(const std::string& target)>;
  // Binds 127.0.0.1 on a free port; throws std::runtime_error when it cannot. `received` runs
  // inside pump() and must not destroy the listener; none takes no request.
  LoopbackListener(std::string path, std::string page, Received received);
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT" followed by the path.
  std::string address() const;
  // Accepts, reads and answers without blocking (the runtime calls it every tick).
  void pump();

 private:
  struct Connection {
    std::string in;
    std::string out;
    std::size_t sent = 0;
    int ticks = 0;
  };
  void readFrom(int fd, Connection& c);
  void answer(Connection& c);

  std::string path_;
  std::string page_;
  Received received_;
  int fd_ = -1;
  int port_ = 0;
  std::map<int, Connection> connections_;
  Runtime::PumpHandle pumpHandle_;
};

}  // namespace rt
