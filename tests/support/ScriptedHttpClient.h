#pragma once
// An HTTP client for tests: it keeps every request and answers only when the test says so; the
// answer is delivered at the next tick's pump, like a real completion.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/Runtime.h"
#include "runtime/net/HttpClient.h"

namespace testsupport {

class ScriptedHttpClient : public rt::HttpClient {
 public:
  struct Sent {
    std::uint64_t id;
    rt::HttpRequest request;
    Done done;
    bool answered = false;
    bool cancelled = false;
  };

  std::uint64_t send(rt::HttpRequest request, Done done) override {
    if (!pump_) pump_ = rt::Runtime::instance().addPump([this] { deliver(); });
    sent.push_back({nextId_, std::move(request), std::move(done)});
    return nextId_++;
  }
  void cancel(std::uint64_t id) override {
    for (auto& s : sent)
      if (s.id == id) s.cancelled = true;
  }

  // Answers the request at index i (of `sent`) at the next pump.
  void answer(std::size_t i, rt::HttpResponse r) { due_.emplace_back(i, std::move(r)); }
  void ok(std::size_t i, const std::string& body, int status = 200) {
    rt::HttpResponse r;
    r.outcome = rt::HttpOutcome::Ok;
    r.status = status;
    r.body.assign(body.begin(), body.end());
    answer(i, std::move(r));
  }
  void error(std::size_t i, int status, const std::string& body = "") {
    rt::HttpResponse r;
    r.outcome = rt::HttpOutcome::IoErrorAnswered;
    r.status = status;
    r.body.assign(body.begin(), body.end());
    answer(i, std::move(r));
  }
  void noAnswer(std::size_t i) {
    rt::HttpResponse r;
    r.outcome = rt::HttpOutcome::IoErrorNoAnswer;
    answer(i, std::move(r));
  }
  void refuse(std::size_t i) {
    rt::HttpResponse r;
    r.outcome = rt::HttpOutcome::SecurityRefusal;
    answer(i, std::move(r));
  }
  // The last request still waiting for an answer.
  std::size_t last() const { return sent.size() - 1; }

  std::vector<Sent> sent;

 private:
  void deliver() {
    auto due = std::move(due_);
    due_.clear();
    for (auto& item : due) {
      const auto& r = item.second;
      auto& s = sent.at(item.first);
      if (s.cancelled || s.answered) continue;
      s.answered = true;
      auto done = std::move(s.done);
      if (done) rt::Runtime::instance().guarded([&] { done(r); });
    }
  }
  std::uint64_t nextId_ = 1;
  std::deque<std::pair<std::size_t, rt::HttpResponse>> due_;
  rt::Runtime::PumpHandle pump_;
};

}  // namespace testsupport
