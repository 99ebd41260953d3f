// Eight pixels at once with AVX2, the same operations as lanes_sse2.h. The
// file that includes it is built with -mavx2 and runs only where the
// processor has it (simd_level.h); everything here has internal linkage so
// no AVX2 code can stand in for a plain function at link time.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "game/render/raster/vector_masks.h"

namespace {

// Avx2 gives the lane operations 256 bits wide, with one 32-bit lane per pixel. Its masks are
// plain vectors whose lanes are all ones or all zeros. The VectorMasks base takes Avx2 itself as
// its parameter.
struct Avx2 : VectorMasks<Avx2> {
  static constexpr int N = 8;
  using I = __m256i;
  using F = __m256;
  using M = I;
  using M16 = I;
  static constexpr bool kMaskedTail = false;
  static constexpr bool kWordWindow = false;  // no permute of 32 words

  static I Set1(uint32_t x) { return _mm256_set1_epi32(static_cast<int>(x)); }
  static F Set1F(float x) { return _mm256_set1_ps(x); }
  // Lane k holds base + k*step. mullo keeps only the low 32 bits, so the values wrap. Example:
  // base 10 and step 3 give 10, 13, and so on up to 31.
  static I Ramp(uint32_t base, uint32_t step) {
    const I k = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return _mm256_add_epi32(Set1(base), _mm256_mullo_epi32(k, Set1(step)));
  }
  static I Add(I a, I b) { return _mm256_add_epi32(a, b); }
  static I Sub(I a, I b) { return _mm256_sub_epi32(a, b); }
  static I Sub16(I a, I b) { return _mm256_sub_epi16(a, b); }
  static I And(I a, I b) { return _mm256_and_si256(a, b); }
  static I AndNot(I a, I b) { return _mm256_andnot_si256(a, b); }
  static I Xor(I a, I b) { return _mm256_xor_si256(a, b); }
  static I Or(I a, I b) { return _mm256_or_si256(a, b); }
  // The shift count comes from a register and applies to every lane. Counts above 31 give zero.
  static I Sll(I a, int n) { return _mm256_sll_epi32(a, _mm_cvtsi32_si128(n)); }
  // clang-format off
  template <int k> static I Slli(I a) { return _mm256_slli_epi32(a, k); }
  template <int k> static I Srli(I a) { return _mm256_srli_epi32(a, k); }
  template <int k> static I Srai(I a) { return _mm256_srai_epi32(a, k); }
  template <int k> static I Srli16(I a) { return _mm256_srli_epi16(a, k); }
  // clang-format on
  static I Madd(I a, I b) { return _mm256_madd_epi16(a, b); }
  static I CmpEq(I a, I b) { return _mm256_cmpeq_epi32(a, b); }
  static I CmpEq16(I a, I b) { return _mm256_cmpeq_epi16(a, b); }
  static I Ones() { return _mm256_set1_epi32(-1); }
  // blendv_epi8 takes each byte from a where the mask byte's top bit is set. With all-ones or
  // all-zero lanes, it picks whole lanes.
  static I Select(I m, I a, I b) { return _mm256_blendv_epi8(b, a, m); }
  // The shift clears hi's low half. Mask 0xAA takes the odd 16-bit words from the shifted hi and
  // the even words from lo, in both 128-bit halves. Example: lo 0x1234ABCD and hi 0x5678 give
  // 0x5678ABCD.
  static I LowHigh(I lo, I hi) { return _mm256_blend_epi16(lo, _mm256_slli_epi32(hi, 16), 0xAA); }
  // movemask_ps reads each lane's sign bit, so bit k stands for lane k and the result lies in
  // 0..255.
  static uint32_t Bits(I m) { return static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(m))); }
  // testz returns 1 only when m has no bit set.
  static bool Any(I m) { return !_mm256_testz_si256(m, m); }
  // The signed compare sets lane k when n > k: 3 sets lanes 0 to 2, n <= 0 sets none and n >= 8
  // sets all.
  static I LaneMask(int n) {
    return _mm256_cmpgt_epi32(Set1(static_cast<uint32_t>(n)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  }
  // Scale 2 turns the texel index into a byte offset. Each lane reads 32 bits there: the texel in
  // the low half and the next texel in the high half.
  static I Gather(const uint16_t* t, I idx) { return _mm256_i32gather_epi32(reinterpret_cast<const int*>(t), idx, 2); }
  static I Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const I*>(p)); }
  static F LoadF(const float* p) { return _mm256_loadu_ps(p); }
  // Only the first n lanes are read; the rest are zero, and memory behind masked-off lanes is not
  // accessed.
  static F LoadFirstF(const float* p, int n) { return _mm256_maskload_ps(p, LaneMask(n)); }
  static I CmpLt(F a, F b) { return _mm256_castps_si256(_mm256_cmp_ps(a, b, _CMP_LT_OQ)); }
  static I CmpEqF(F a, F b) { return _mm256_castps_si256(_mm256_cmp_ps(a, b, _CMP_EQ_OQ)); }
  // Reads sixteen bytes, eight texels, and zero-extends each into its own lane.
  static I Load16(const uint16_t* p) {
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
  }
  static void Store(uint32_t* p, I a) { _mm256_storeu_si256(reinterpret_cast<I*>(p), a); }
  static void StoreF(float* p, F a) { _mm256_storeu_ps(p, a); }
  // All eight floats are written: a where m is set, b elsewhere.
  static void StoreF(float* p, I m, F a, F b) { _mm256_storeu_ps(p, _mm256_blendv_ps(b, a, _mm256_castsi256_ps(m))); }
  static void Store16(uint16_t* p, I m, I a) {
    const I low = _mm256_and_si256(a, Set1(0xFFFF));  // so the saturating pack keeps every bit
    // packus saturates to unsigned 16 bits, which the mask above makes lossless. Lanes 0 to 3 come
    // from the low half, keeping the pixel order.
    const __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(low), _mm256_extracti128_si256(low, 1));
    // Signed packing turns each all-ones lane into 0xFFFF and each zero lane into 0.
    const __m128i mask = _mm_packs_epi32(_mm256_castsi256_si128(m), _mm256_extracti128_si256(m, 1));
    // All sixteen bytes at p are read and rewritten, with the unmasked pixels taking back their
    // old values.
    const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_blendv_epi8(old, packed, mask));
  }
};

}  // namespace
