// The vertex cache's block projection eight lanes wide. This file alone is
// compiled with -mavx2 (and no fused multiply-adds, which would round
// differently), and its code runs only where the processor has AVX2.
#include <cstring>

#include "game/render/draw/vertex_project.h"

#if defined(__x86_64__) && defined(__AVX2__)
namespace {

using F8 = float __attribute__((vector_size(32)));
using I8 = int32_t __attribute__((vector_size(32)));

template <class V>
V Load(const void* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Eight rows of four words (two rows to a vector) to four vectors of eight
// words: word k of every row.
template <class V>
void Transpose(V a01, V a23, V a45, V a67, V* w0, V* w1, V* w2, V* w3) {
  const V t0 = __builtin_shufflevector(a01, a45, 0, 1, 2, 3, 8, 9, 10, 11);    // rows 0 | 4
  const V t1 = __builtin_shufflevector(a01, a45, 4, 5, 6, 7, 12, 13, 14, 15);  // rows 1 | 5
  const V t2 = __builtin_shufflevector(a23, a67, 0, 1, 2, 3, 8, 9, 10, 11);    // rows 2 | 6
  const V t3 = __builtin_shufflevector(a23, a67, 4, 5, 6, 7, 12, 13, 14, 15);  // rows 3 | 7
  const V u0 = __builtin_shufflevector(t0, t1, 0, 8, 1, 9, 4, 12, 5, 13);
  const V u1 = __builtin_shufflevector(t0, t1, 2, 10, 3, 11, 6, 14, 7, 15);
  const V u2 = __builtin_shufflevector(t2, t3, 0, 8, 1, 9, 4, 12, 5, 13);
  const V u3 = __builtin_shufflevector(t2, t3, 2, 10, 3, 11, 6, 14, 7, 15);
  *w0 = __builtin_shufflevector(u0, u2, 0, 1, 8, 9, 4, 5, 12, 13);
  *w1 = __builtin_shufflevector(u0, u2, 2, 3, 10, 11, 6, 7, 14, 15);
  *w2 = __builtin_shufflevector(u1, u3, 0, 1, 8, 9, 4, 5, 12, 13);
  *w3 = __builtin_shufflevector(u1, u3, 2, 3, 10, 11, 6, 7, 14, 15);
}

void ProjectEight(const VertexProjection& p, const ModelVertex* mv, CachedVertex* out) {
  static_assert(sizeof(ModelVertex) == 16 && kVertexBlock == 8);
  F8 x, y, z, rest;
  Transpose(Load<F8>(mv), Load<F8>(mv + 2), Load<F8>(mv + 4), Load<F8>(mv + 6), &x, &y, &z, &rest);
  const I8 light = std::bit_cast<I8>(rest) & 0xFF;  // the intensity byte
  const auto e = vertex_lanes::Project<F8, I8>(p, x, y, z, light);
  // Back to four words a vertex: interleaved pairs, then whole entries
  // (v0..v3 in the low halves, v4..v7 in the high ones), then in order.
  const I8 lo01 = __builtin_shufflevector(e.sx, e.sy, 0, 8, 1, 9, 4, 12, 5, 13);
  const I8 hi01 = __builtin_shufflevector(e.sx, e.sy, 2, 10, 3, 11, 6, 14, 7, 15);
  const I8 lo23 = __builtin_shufflevector(e.r, e.flags, 0, 8, 1, 9, 4, 12, 5, 13);
  const I8 hi23 = __builtin_shufflevector(e.r, e.flags, 2, 10, 3, 11, 6, 14, 7, 15);
  const I8 v04 = __builtin_shufflevector(lo01, lo23, 0, 1, 8, 9, 4, 5, 12, 13);
  const I8 v15 = __builtin_shufflevector(lo01, lo23, 2, 3, 10, 11, 6, 7, 14, 15);
  const I8 v26 = __builtin_shufflevector(hi01, hi23, 0, 1, 8, 9, 4, 5, 12, 13);
  const I8 v37 = __builtin_shufflevector(hi01, hi23, 2, 3, 10, 11, 6, 7, 14, 15);
  const I8 rows[4] = {__builtin_shufflevector(v04, v15, 0, 1, 2, 3, 8, 9, 10, 11),
                      __builtin_shufflevector(v26, v37, 0, 1, 2, 3, 8, 9, 10, 11),
                      __builtin_shufflevector(v04, v15, 4, 5, 6, 7, 12, 13, 14, 15),
                      __builtin_shufflevector(v26, v37, 4, 5, 6, 7, 12, 13, 14, 15)};
  static_assert(sizeof rows == kVertexBlock * sizeof(CachedVertex));
  std::memcpy(out, rows, sizeof rows);
}

}  // namespace

ProjectBlockFn ProjectBlockAvx2() { return ProjectEight; }
#else
ProjectBlockFn ProjectBlockAvx2() { return nullptr; }
#endif
