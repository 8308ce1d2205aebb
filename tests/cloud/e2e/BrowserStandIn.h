#pragma once
// Stands in for the player's browser: opened with the login page's address, it fetches the page
// over HTTPS (trusting the test CA), follows its grant (or deny) link or its redirect, and
// fetches the return address from the game's loopback listener. It works on its own thread, as
// a browser would, while the test ticks the game.
#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/services/UrlOpener.h"

namespace cloude2e {

struct BrowserLog {
  std::mutex mutex;
  std::vector<std::string> returnPages;  // bodies the return address answered
  std::atomic<int> opened{0};
  std::atomic<int> finished{0};
  bool deny = false;
};

class BrowserStandIn : public rt::UrlOpener {
 public:
  BrowserStandIn(std::shared_ptr<BrowserLog> log, std::string caFile) : log_(std::move(log)), ca_(std::move(caFile)) {}
  ~BrowserStandIn() override {
    for (auto& t : threads_) t.join();
  }
  void open(const std::string& url, const std::string&) override {
    ++log_->opened;
    threads_.emplace_back([log = log_, ca = ca_, url] { visit(*log, ca, url); });
  }

 private:
  static std::string unescape(std::string s) { return std::regex_replace(s, std::regex("&amp;"), "&"); }
  static void visit(BrowserLog& log, const std::string& ca, const std::string& url) {
    std::smatch m;
    std::string next;
    if (std::regex_match(url, m, std::regex("^https://([0-9.]+):([0-9]+)(/.*)$"))) {
      httplib::SSLClient c(m[1].str(), std::stoi(m[2].str()));
      c.set_ca_cert_path(ca.c_str());
      c.enable_server_certificate_verification(true);
      auto page = c.Get(m[3].str().c_str());
      if (page && page->status == 302) next = page->get_header_value("Location");
      else if (page && page->status == 200) {
        std::smatch link;
        std::regex re(log.deny ? "id=\"deny\" href=\"([^\"]+)\"" : "id=\"grant\" href=\"([^\"]+)\"");
        if (std::regex_search(page->body, link, re)) next = unescape(link[1].str());
      }
    }
    if (std::regex_match(next, m, std::regex("^http://127\\.0\\.0\\.1:([0-9]+)(/.*)$"))) {
      httplib::Client c("127.0.0.1", std::stoi(m[1].str()));
      c.set_read_timeout(20, 0);
      auto back = c.Get(m[2].str().c_str());
      std::lock_guard lock(log.mutex);
      log.returnPages.push_back(back ? back->body : "(no answer)");
    }
    ++log.finished;
  }

  std::shared_ptr<BrowserLog> log_;
  std::string ca_;
  std::vector<std::thread> threads_;
};

}  // namespace cloude2e
