// Sixteen pixels at once with AVX-512 (F, BW and VL), the operations of
// lanes_sse2.h. Masks are mask registers here, so the last, shorter group
// of a block is loaded and stored under its mask like any other. The file
// that includes it is built with AVX-512 switched on and runs only where
// the processor has it (simd_level.h); everything here has internal
// linkage so no AVX-512 code can stand in for a plain function at link time.
#pragma once

#include <immintrin.h>

#include <cstdint>

namespace {

struct Avx512 {
  static constexpr int N = 16;
  using I = __m512i;
  using F = __m512;
  using M = __mmask16;    // one bit per 32-bit lane
  using M16 = __mmask32;  // one bit per 16-bit half
  static constexpr bool kMaskedTail = true;
  static constexpr bool kWordWindow = true;

  static I Set1(uint32_t x) { return _mm512_set1_epi32(static_cast<int>(x)); }
  static F Set1F(float x) { return _mm512_set1_ps(x); }
  static I Ramp(uint32_t base, uint32_t step) {
    const I k = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return _mm512_add_epi32(Set1(base), _mm512_mullo_epi32(k, Set1(step)));
  }
  static I Add(I a, I b) { return _mm512_add_epi32(a, b); }
  static I Sub(I a, I b) { return _mm512_sub_epi32(a, b); }
  static I And(I a, I b) { return _mm512_and_si512(a, b); }
  static I Xor(I a, I b) { return _mm512_xor_si512(a, b); }
  static I Or(I a, I b) { return _mm512_or_si512(a, b); }
  static I Sll(I a, int n) { return _mm512_sll_epi32(a, _mm_cvtsi32_si128(n)); }
  // clang-format off
  template <int k> static I Slli(I a) { return _mm512_slli_epi32(a, k); }
  template <int k> static I Srli(I a) { return _mm512_srli_epi32(a, k); }
  template <int k> static I Srai(I a) { return _mm512_srai_epi32(a, k); }
  template <int k> static I Srli16(I a) { return _mm512_srli_epi16(a, k); }
  // clang-format on
  static I Madd(I a, I b) { return _mm512_madd_epi16(a, b); }
  static I LowHigh(I lo, I hi) { return _mm512_mask_blend_epi16(0xAAAAAAAAu, lo, _mm512_slli_epi32(hi, 16)); }
  static M CmpEq(I a, I b) { return _mm512_cmpeq_epi32_mask(a, b); }
  static M16 CmpEq16(I a, I b) { return _mm512_cmpeq_epi16_mask(a, b); }
  static M AllLanes() { return 0xFFFF; }
  static M LaneMask(int n) { return static_cast<M>((1u << n) - 1u); }  // n < 16
  static M MAnd(M a, M b) { return a & b; }
  static M MAndNot(M a, M b) { return static_cast<M>(~a & b); }
  static bool Any(M m) { return m != 0; }
  static uint32_t Bits(M m) { return m; }
  static I Select(M m, I a, I b) { return _mm512_mask_blend_epi32(m, b, a); }
  static M16 Or16(M16 a, M16 b) { return a | b; }
  static bool Any16(M16 m) { return m != 0; }
  static I Select16(M16 m, I a, I b) { return _mm512_mask_blend_epi16(m, b, a); }
  static M BothHalves(M16 a, M16 b) { return _mm512_cmpeq_epi32_mask(_mm512_movm_epi16(a & b), _mm512_set1_epi32(-1)); }
  static I DecrementWhere(M m, I a) { return _mm512_mask_sub_epi32(a, m, a, Set1(1)); }
  static I Gather(const uint16_t* t, I idx) { return _mm512_i32gather_epi32(idx, t, 2); }
  static uint32_t Lane0(I a) { return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm512_castsi512_si128(a))); }
  static M AtMost(I a, uint32_t most) { return _mm512_cmple_epu32_mask(a, Set1(most)); }  // unsigned
  // Each 16-bit half of the result: the word of p[0..31] its half of
  // `words` names (low five bits).
  static I PermuteWords(I words, const uint16_t* p) { return _mm512_permutexvar_epi16(words, _mm512_loadu_si512(p)); }
  static I Load(const uint32_t* p) { return _mm512_loadu_si512(p); }
  static F LoadF(const float* p) { return _mm512_loadu_ps(p); }
  static F LoadFirstF(const float* p, int n) { return _mm512_maskz_loadu_ps(LaneMask(n), p); }
  static M CmpLt(F a, F b) { return _mm512_cmp_ps_mask(a, b, _CMP_LT_OQ); }
  static M CmpEqF(F a, F b) { return _mm512_cmp_ps_mask(a, b, _CMP_EQ_OQ); }
  static I Load16(const uint16_t* p) {
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
  }
  static void Store(uint32_t* p, I a) { _mm512_storeu_si512(p, a); }
  static void StoreF(float* p, F a) { _mm512_storeu_ps(p, a); }
  static void StoreF(float* p, M m, F a, F) { _mm512_mask_storeu_ps(p, m, a); }
  // The low 16 bits of each lane where m is set (vpmovdw truncates).
  static void Store16(uint16_t* p, M m, I a) { _mm512_mask_cvtepi32_storeu_epi16(p, m, a); }
};

}  // namespace
