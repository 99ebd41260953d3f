// A small stand-in for libFuzzer, so every fuzz target also runs as an
// ordinary test under the sanitizers: it feeds the target each seed file,
// then a fixed number of deterministic mutations of the seeds.
//
//   fuzz_x [--runs N] [--seed S] SEED_DIR_OR_FILE...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

struct Rng {
  uint32_t x;
  uint32_t next() {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
  }
  uint32_t below(uint32_t n) { return n ? next() % n : 0; }
};

using Bytes = std::vector<uint8_t>;

void run(const Bytes& b) {
  // Copy into an exact-size heap buffer so a read past the end is caught.
  uint8_t* p = static_cast<uint8_t*>(std::malloc(b.size() ? b.size() : 1));
  if (!b.empty()) std::memcpy(p, b.data(), b.size());
  LLVMFuzzerTestOneInput(p, b.size());
  std::free(p);
}

Bytes mutate(const Bytes& in, const std::vector<Bytes>& seeds, Rng& rng) {
  Bytes b = in;
  int steps = 1 + rng.below(4);
  for (int s = 0; s < steps; ++s) {
    switch (rng.below(8)) {
      case 0:  // flip a bit
        if (!b.empty()) b[rng.below(b.size())] ^= uint8_t(1u << rng.below(8));
        break;
      case 1: {  // an interesting byte
        static const uint8_t vals[] = {0, 1, 0x7f, 0x80, 0xff, 0xfe, 0x10, 0x20};
        if (!b.empty()) b[rng.below(b.size())] = vals[rng.below(8)];
        break;
      }
      case 2: {  // an interesting 32-bit little-endian value
        static const uint32_t vals[] = {0, 1, 0xffffffffu, 0x7fffffffu, 0x80000000u, 65000, 65536, 255, 256};
        if (b.size() >= 4) {
          uint32_t v = vals[rng.below(9)];
          size_t at = rng.below(b.size() - 3);
          for (int k = 0; k < 4; ++k) b[at + k] = uint8_t(v >> (8 * k));
        }
        break;
      }
      case 3:  // truncate
        if (!b.empty()) b.resize(rng.below(b.size()));
        break;
      case 4: {  // erase a range
        if (b.size() > 2) {
          size_t at = rng.below(b.size());
          size_t n = 1 + rng.below(std::min<size_t>(64, b.size() - at));
          b.erase(b.begin() + at, b.begin() + at + n);
        }
        break;
      }
      case 5: {  // insert random bytes
        size_t at = rng.below(b.size() + 1);
        size_t n = 1 + rng.below(16);
        Bytes r(n);
        for (auto& c : r) c = uint8_t(rng.next());
        b.insert(b.begin() + at, r.begin(), r.end());
        break;
      }
      case 6: {  // splice with another seed
        const Bytes& o = seeds[rng.below(seeds.size())];
        if (!o.empty() && !b.empty()) {
          size_t cut = rng.below(b.size());
          size_t from = rng.below(o.size());
          b.resize(cut);
          b.insert(b.end(), o.begin() + from, o.end());
        }
        break;
      }
      default: {  // overwrite a random range with random bytes
        if (!b.empty()) {
          size_t at = rng.below(b.size());
          size_t n = 1 + rng.below(std::min<size_t>(32, b.size() - at));
          for (size_t k = 0; k < n; ++k) b[at + k] = uint8_t(rng.next());
        }
        break;
      }
    }
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 3000;
  uint32_t seed = 0x2545F491u;
  std::vector<Bytes> seeds;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--seed" && i + 1 < argc) {
      seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
    } else {
      namespace fs = std::filesystem;
      std::vector<fs::path> files;
      if (fs::is_directory(a)) {
        for (auto& e : fs::directory_iterator(a))
          if (e.is_regular_file()) files.push_back(e.path());
      } else if (fs::is_regular_file(a)) {
        files.push_back(a);
      }
      std::sort(files.begin(), files.end());
      for (auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    }
  }
  if (seeds.empty()) seeds.push_back(Bytes{});
  run(Bytes{});
  for (auto& s : seeds) run(s);
  Rng rng{seed ? seed : 1};
  for (long i = 0; i < runs; ++i) run(mutate(seeds[rng.below(seeds.size())], seeds, rng));
  std::printf("fuzz: %zu seeds, %ld mutations, no fault\n", seeds.size(), runs);
  return 0;
}
