// AMF 3 encode and decode of a save-sized record, in two forms: the typed record a save holds
// (a registered class with a 146-member dynamic switch table and short lists), and the same
// fields as an anonymous object, which bytearray-node (an independent AMF 3 implementation, run
// by node) writes byte for byte as we do. Each form is timed in bytearray-node too, in several
// rounds of its own process; the counters give its median ("node_ns"), its fastest and slowest
// round, and how many times faster we are than its median ("x_faster").
// BM_AnonymousSaveAgainstPeer interleaves the two: kPairedRounds rounds, each timing our encode
// and decode and then one round of the peer, and reports the median of the per-round ratios
// ("encode_x", "decode_x"), so load on the machine that comes and goes hits both sides alike.
// The goal is at least 20x faster than bytearray-node both ways, on that median.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>

#include "runtime/amf3/Codec.h"
#include "tests/runtime/amf3/SampleRecord.h"

namespace {

namespace fs = std::filesystem;
using namespace rt::amf3;

constexpr int kNodeRounds = 7;
constexpr int kNodeIterations = 3000;
constexpr int kPairedRounds = 11;

struct Spread {
  double median = 0, fastest = 0, slowest = 0;
};

Spread spreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return {values[values.size() / 2], values.front(), values.back()};
}

struct NodeTimes {
  Spread encodeNs;
  Spread decodeNs;
};

std::string capture(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    if (::pclose(pipe) != 0) out.clear();
  }
  return out;
}

// Runs the peer's timing loop for a case of peer.js, once per round; nothing when node or the
// package is not available.
std::optional<std::string> peerCommand(const std::string& peerCase) {
  const fs::path tests = fs::path(__FILE__).parent_path().parent_path() / "tests";
  const fs::path source = tests / "runtime/amf3/interop";
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "interop";
  const std::string q = "'";
  const std::string install = q + (tests / "support/npm-peer-install.sh").string() + q + " " + q + folder.string() +
                              q + " bytearray-node@3.3.5 >&2";
  if (std::system(install.c_str()) != 0) return std::nullopt;
  return "NODE_PATH=" + q + (folder / "node_modules").string() + q + " node " + q + (source / "peer.js").string() +
         q + " time " + peerCase + " " + std::to_string(kNodeIterations);
}

// One round of the peer's timing loop: its encode and decode time per call, in ns.
std::optional<std::pair<double, double>> nodeRound(const std::string& command) {
  const std::string out = capture(command);
  if (out.empty()) return std::nullopt;
  const auto json = nlohmann::json::parse(out);
  return std::pair{json["encodeNs"].get<double>(), json["decodeNs"].get<double>()};
}

std::optional<NodeTimes> measureNode(const std::string& peerCase) {
  const auto command = peerCommand(peerCase);
  if (!command) return std::nullopt;
  std::vector<double> encodes, decodes;
  for (int round = 0; round < kNodeRounds; ++round) {
    const auto times = nodeRound(*command);
    if (!times) return std::nullopt;
    encodes.push_back(times->first);
    decodes.push_back(times->second);
  }
  return NodeTimes{spreadOf(encodes), spreadOf(decodes)};
}

const std::optional<NodeTimes>& nodeTimes(const std::string& peerCase) {
  static std::map<std::string, std::optional<NodeTimes>> cache;
  auto it = cache.find(peerCase);
  if (it == cache.end()) it = cache.emplace(peerCase, measureNode(peerCase)).first;
  return it->second;
}

const ClassRegistry& registry() {
  static const ClassRegistry r = [] {
    ClassRegistry made;
    sample::registerSaveClasses(made);
    return made;
  }();
  return r;
}

void compare(benchmark::State& state, double ourNs, const std::string& peerCase, Spread NodeTimes::*which) {
  if (const auto& node = nodeTimes(peerCase)) {
    const Spread& s = (*node).*which;
    state.counters["node_ns"] = s.median;
    state.counters["node_fastest_ns"] = s.fastest;
    state.counters["node_slowest_ns"] = s.slowest;
    state.counters["x_faster"] = s.median / ourNs;
  } else {
    state.SetLabel("node timing unavailable");
  }
}

template <class Body>
double timed(benchmark::State& state, Body body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / static_cast<double>(state.iterations());
}

void encodeCase(benchmark::State& state, const Value& value, const std::string& peerCase) {
  const double ns = timed(state, [&] { benchmark::DoNotOptimize(encode(value)); });
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * encode(value).size()));
  compare(state, ns, peerCase, &NodeTimes::encodeNs);
}

void decodeCase(benchmark::State& state, const Value& value, const std::string& peerCase) {
  const std::vector<uint8_t> bytes = encode(value);
  const double ns = timed(state, [&] { benchmark::DoNotOptimize(decode(bytes, registry())); });
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  compare(state, ns, peerCase, &NodeTimes::decodeNs);
}

void BM_EncodeSave(benchmark::State& state) { encodeCase(state, registry().wrap(sample::midGameSave()), "save"); }
BENCHMARK(BM_EncodeSave);

void BM_DecodeSave(benchmark::State& state) { decodeCase(state, registry().wrap(sample::midGameSave()), "save"); }
BENCHMARK(BM_DecodeSave);

void BM_EncodeAnonymousSave(benchmark::State& state) {
  encodeCase(state, Value(sample::anonymousSave()), "switches");
}
BENCHMARK(BM_EncodeAnonymousSave);

void BM_DecodeAnonymousSave(benchmark::State& state) {
  decodeCase(state, Value(sample::anonymousSave()), "switches");
}
BENCHMARK(BM_DecodeAnonymousSave);

// Our time per call of body, over as many calls as the peer makes in one round.
template <class Body>
double perCallNs(Body body) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kNodeIterations; ++i) body();
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kNodeIterations;
}

void BM_AnonymousSaveAgainstPeer(benchmark::State& state) {
  const Value value(sample::anonymousSave());
  const std::vector<uint8_t> bytes = encode(value);
  const auto command = peerCommand("switches");
  for (auto _ : state) {
    if (!command) {
      state.SkipWithError("node or bytearray-node is not available");
      return;
    }
    std::vector<double> encodeRatios, decodeRatios;
    for (int round = 0; round < kPairedRounds; ++round) {
      const double ourEncode = perCallNs([&] { benchmark::DoNotOptimize(encode(value)); });
      const double ourDecode = perCallNs([&] { benchmark::DoNotOptimize(decode(bytes, registry())); });
      const auto node = nodeRound(*command);
      if (!node) {
        state.SkipWithError("the peer's timing round failed");
        return;
      }
      encodeRatios.push_back(node->first / ourEncode);
      decodeRatios.push_back(node->second / ourDecode);
    }
    const Spread e = spreadOf(encodeRatios), d = spreadOf(decodeRatios);
    state.counters["encode_x"] = e.median;
    state.counters["encode_x_lowest"] = e.fastest;
    state.counters["decode_x"] = d.median;
    state.counters["decode_x_lowest"] = d.fastest;
    state.counters["rounds"] = kPairedRounds;
    state.SetLabel("goal 20x both ways");
  }
}
BENCHMARK(BM_AnonymousSaveAgainstPeer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
