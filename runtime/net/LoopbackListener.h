#pragma once
// A one-page HTTP listener on 127.0.0.1 (a free port), pumped each tick on the one thread: the
// return address of a browser login. It answers GET requests for its one path with a short
// page and reports the request's target (path and query) once; every other request gets 404.
// It closes when destroyed.
#include <functional>
#include <map>
#include <string>

#include "runtime/core/Runtime.h"

namespace rt {

class LoopbackListener {
 public:
  using Received = std::function<void(const std::string& target)>;
  // Binds 127.0.0.1 on a free port; throws std::runtime_error when it cannot. `received` runs
  // inside pump() and must not destroy the listener.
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
  bool reported_ = false;
  int fd_ = -1;
  int port_ = 0;
  std::map<int, Connection> connections_;
  Runtime::PumpHandle pumpHandle_;
};

}  // namespace rt
