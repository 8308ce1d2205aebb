// AMF 3 encode and decode of a save-sized record: a typed object with a 146-member dynamic
// object and short lists. The same record is timed in bytearray-node (an independent AMF 3
// implementation, run by node) once per run; the counters "node_ns" and "x_faster" compare.
// The goal is at least 10x faster than bytearray-node both ways.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "runtime/amf3/Codec.h"
#include "tests/runtime/amf3/SampleRecord.h"

namespace {

namespace fs = std::filesystem;
using namespace rt::amf3;

struct NodeTimes {
  double encodeNs = 0;
  double decodeNs = 0;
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

// Runs the peer's timing loop once; nothing when node or the package is not available.
const std::optional<NodeTimes>& nodeTimes() {
  static const std::optional<NodeTimes> times = []() -> std::optional<NodeTimes> {
    const fs::path source = fs::path(__FILE__).parent_path().parent_path() / "tests/runtime/amf3/interop";
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "interop";
    const std::string q = "'";
    const std::string install = q + (source / "install.sh").string() + q + " " + q + folder.string() + q + " >&2";
    if (std::system(install.c_str()) != 0) return std::nullopt;
    const std::string out = capture("NODE_PATH=" + q + (folder / "node_modules").string() + q + " node " + q +
                                    (source / "peer.js").string() + q + " time save 3000");
    if (out.empty()) return std::nullopt;
    const auto json = nlohmann::json::parse(out);
    return NodeTimes{json["encodeNs"].get<double>(), json["decodeNs"].get<double>()};
  }();
  return times;
}

const ClassRegistry& registry() {
  static const ClassRegistry r = [] {
    ClassRegistry made;
    sample::registerSaveClasses(made);
    return made;
  }();
  return r;
}

void compare(benchmark::State& state, double ourNs, double NodeTimes::*which) {
  if (const auto& node = nodeTimes()) {
    state.counters["node_ns"] = (*node).*which;
    state.counters["x_faster"] = (*node).*which / ourNs;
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

void BM_EncodeSave(benchmark::State& state) {
  const Value save = registry().wrap(sample::midGameSave());
  const double ns = timed(state, [&] { benchmark::DoNotOptimize(encode(save)); });
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * encode(save).size()));
  compare(state, ns, &NodeTimes::encodeNs);
}
BENCHMARK(BM_EncodeSave);

void BM_DecodeSave(benchmark::State& state) {
  const std::vector<uint8_t> bytes = encode(registry().wrap(sample::midGameSave()));
  const double ns = timed(state, [&] { benchmark::DoNotOptimize(decode(bytes, registry())); });
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  compare(state, ns, &NodeTimes::decodeNs);
}
BENCHMARK(BM_DecodeSave);

}  // namespace
