// Four pixels at once with SSE2 (every x86-64 has it): one 32-bit lane per
// pixel. The kernels in bilinear_lanes.h and sprite_lanes.h are written
// against this small set of operations; lanes_avx2.h and lanes_avx512.h
// give the same set eight and sixteen wide. Include only from the file that
// builds the SSE2 kernels.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

#include "game/render/raster/vector_masks.h"

namespace {

struct Sse2 : VectorMasks<Sse2> {
  static constexpr int N = 4;
  using I = __m128i;
  using F = __m128;
  // Masks are vectors of all-ones lanes (32-bit lanes: M; 16-bit halves: M16).
  using M = I;
  using M16 = I;
  static constexpr bool kMaskedTail = false;  // a group's last lanes are stored one by one
  static constexpr bool kWordWindow = false;  // no permute of 32 words

  static I Set1(uint32_t x) { return _mm_set1_epi32(static_cast<int>(x)); }
  static F Set1F(float x) { return _mm_set1_ps(x); }
  // base, base + step, base + 2 step, ... (wrapping, as the plain loops step)
  static I Ramp(uint32_t base, uint32_t step) {
    return _mm_setr_epi32(static_cast<int>(base), static_cast<int>(base + step), static_cast<int>(base + 2 * step),
                          static_cast<int>(base + 3 * step));
  }
  static I Add(I a, I b) { return _mm_add_epi32(a, b); }
  static I Sub(I a, I b) { return _mm_sub_epi32(a, b); }
  static I Sub16(I a, I b) { return _mm_sub_epi16(a, b); }
  static I And(I a, I b) { return _mm_and_si128(a, b); }
  static I AndNot(I a, I b) { return _mm_andnot_si128(a, b); }  // ~a & b
  static I Xor(I a, I b) { return _mm_xor_si128(a, b); }
  static I Or(I a, I b) { return _mm_or_si128(a, b); }
  static I Sll(I a, int n) { return _mm_sll_epi32(a, _mm_cvtsi32_si128(n)); }
  // clang-format off
  template <int k> static I Slli(I a) { return _mm_slli_epi32(a, k); }
  template <int k> static I Srli(I a) { return _mm_srli_epi32(a, k); }
  template <int k> static I Srai(I a) { return _mm_srai_epi32(a, k); }
  template <int k> static I Srli16(I a) { return _mm_srli_epi16(a, k); }
  // clang-format on
  // Signed 16 x 16 products of the two halves of each lane, summed.
  static I Madd(I a, I b) { return _mm_madd_epi16(a, b); }
  static I CmpEq(I a, I b) { return _mm_cmpeq_epi32(a, b); }
  static I CmpEq16(I a, I b) { return _mm_cmpeq_epi16(a, b); }
  static I Ones() { return _mm_set1_epi32(-1); }
  static I Select(I m, I a, I b) { return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b)); }
  // The low 16 bits of lo, and the low 16 bits of hi above them.
  static I LowHigh(I lo, I hi) {
    return _mm_or_si128(_mm_and_si128(lo, _mm_set1_epi32(0xFFFF)), _mm_slli_epi32(hi, 16));
  }
  static uint32_t Bits(I m) { return static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(m))); }
  static bool Any(I m) { return _mm_movemask_epi8(m) != 0; }
  static I LaneMask(int n) { return _mm_cmpgt_epi32(_mm_set1_epi32(n), _mm_setr_epi32(0, 1, 2, 3)); }
  // The 32-bit words starting at texels idx (two texels side by side).
  static I Gather(const uint16_t* t, I idx) {
    alignas(16) uint32_t i[4];
    _mm_store_si128(reinterpret_cast<I*>(i), idx);
    uint32_t w[4];
    for (int k = 0; k < 4; ++k) std::memcpy(&w[k], t + i[k], 4);
    return _mm_loadu_si128(reinterpret_cast<const I*>(w));
  }
  static I Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const I*>(p)); }
  static F LoadF(const float* p) { return _mm_loadu_ps(p); }
  static F LoadFirstF(const float* p, int n) {
    float f[4] = {0, 0, 0, 0};
    for (int k = 0; k < n; ++k) f[k] = p[k];
    return _mm_loadu_ps(f);
  }
  static I CmpLt(F a, F b) { return _mm_castps_si128(_mm_cmplt_ps(a, b)); }
  static I CmpEqF(F a, F b) { return _mm_castps_si128(_mm_cmpeq_ps(a, b)); }
  // N pixels, each in its own lane.
  static I Load16(const uint16_t* p) {
    return _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const I*>(p)), _mm_setzero_si128());
  }
  static void Store(uint32_t* p, I a) { _mm_storeu_si128(reinterpret_cast<I*>(p), a); }
  static void StoreF(float* p, F a) { _mm_storeu_ps(p, a); }
  static void StoreF(float* p, I m, F a, F b) {  // m ? a : b
    _mm_storeu_ps(p, _mm_castsi128_ps(Select(m, _mm_castps_si128(a), _mm_castps_si128(b))));
  }
  // The low 16 bits of each lane where m is set; the other pixels stay.
  static void Store16(uint16_t* p, I m, I a) {
    // Sign-extended from bit 15, so the saturating pack keeps every bit.
    const I wide = _mm_srai_epi32(_mm_slli_epi32(a, 16), 16);
    const I packed = _mm_packs_epi32(wide, wide);
    const I mask = _mm_packs_epi32(m, m);
    const I old = _mm_loadl_epi64(reinterpret_cast<const I*>(p));
    _mm_storel_epi64(reinterpret_cast<I*>(p), Select(mask, packed, old));
  }
};

}  // namespace
