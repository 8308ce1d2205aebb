/*
 * Turns a small markup into runs of equally coloured text and keeps a field's plain text, markup
 * and runs in step. setText() makes one run of the text as given, while setHtmlText() parses and
 * then joins the runs again, so text() is what is left once tags are dropped and entities decoded.
 * The parser keeps a stack of colours whose top applies to the text being gathered.
 */
#include "runtime/text/TextField.h"

#include <regex>

namespace rt {

TextField::TextField() = default;

void TextField::setText(std::string text) {
  plain_ = std::move(text);
  html_ = plain_;
  isHtml_ = false;
  // Empty text still gives one run, whereas parsing empty markup gives none.
  runs_ = {TextRun{plain_, std::nullopt}};
}

void TextField::setHtmlText(std::string html) {
  html_ = std::move(html);
  isHtml_ = true;
  runs_ = parseHtmlText(html_);
  plain_.clear();
  for (const auto& r : runs_) plain_ += r.text;
}

namespace {

std::string decodeEntities(const std::string& s) {
  static const std::pair<const char*, const char*> table[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    bool matched = false;
    if (s[i] == '&') {
      for (const auto& [from, to] : table) {
        std::string_view f(from);
        // The output is not scanned again, so "&amp;lt;" becomes "&lt;" and not a bare bracket.
        if (s.compare(i, f.size(), f) == 0) {
          out += to;
          i += f.size();
          matched = true;
          break;
        }
      }
    }
    if (!matched) out += s[i++];
  }
  return out;
}

std::optional<std::uint32_t> fontColor(const std::string& tag) {
  static const std::regex re(R"(color\s*=\s*['"]?#([0-9a-fA-F]{6})['"]?)", std::regex::icase);
  std::smatch m;
  if (std::regex_search(tag, m, re)) return static_cast<std::uint32_t>(std::stoul(m[1].str(), nullptr, 16));
  return std::nullopt;
}

}  // namespace

std::vector<TextRun> parseHtmlText(const std::string& html) {
  std::vector<TextRun> runs;
  std::vector<std::optional<std::uint32_t>> colors;
  auto current = [&]() { return colors.empty() ? std::nullopt : colors.back(); };
  auto emit = [&](const std::string& raw) {
    if (raw.empty()) return;
    std::string text = decodeEntities(raw);
    // Neighbouring pieces of one colour are joined, so a line break inside a colour adds a newline
    // to the run and starts no new one.
    if (!runs.empty() && runs.back().color == current())
      runs.back().text += text;
    else
      runs.push_back({text, current()});
  };
  std::size_t i = 0;
  std::string pending;
  while (i < html.size()) {
    if (html[i] != '<') {
      pending += html[i++];
      continue;
    }
    std::size_t close = html.find('>', i);
    if (close == std::string::npos) {  // a lone '<' is text
      pending += html.substr(i);
      break;
    }
    // Entities are decoded after the tags are split off, so an escaped bracket shows as text and
    // cannot open a tag.
    emit(pending);
    pending.clear();
    std::string tag = html.substr(i + 1, close - i - 1);
    std::string lower;
    for (char c : tag) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.rfind("font", 0) == 0) {
      auto c = fontColor(tag);
      // A font tag without a colour pushes the current one, so that its closing tag has an entry
      // to pop. Red font, a, colourless font, b, close, c, close, d gives two runs: "abc" in red
      // and "d" with no colour.
      colors.push_back(c ? c : current());
    } else if (lower == "/font") {
      if (!colors.empty()) colors.pop_back();
    } else if (lower == "br" || lower == "br/" || lower == "br /" || lower == "/p") {
      emit("\n");
    }
    i = close + 1;
  }
  emit(pending);
  return runs;
}

}  // namespace rt
