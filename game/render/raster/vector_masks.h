// The mask operations of the lanes sets whose masks are vectors with all
// bits of a lane set (SSE2, AVX2): each set derives from VectorMasks<Self>.
// AVX-512 has mask registers and its own.
#pragma once

namespace {

// (Member templates over the vector type V: the lanes set is not complete
// where it names this base, and a vector type as a template argument of the
// base would lose its attributes.)
// clang-format off
template <class L>
struct VectorMasks {
  static auto AllLanes() { return L::Ones(); }
  template <class V> static V MAnd(V a, V b) { return L::And(a, b); }
  template <class V> static V MAndNot(V a, V b) { return L::AndNot(a, b); }  // ~a & b
  template <class V> static V Or16(V a, V b) { return L::Or(a, b); }
  template <class V> static bool Any16(V m) { return L::Any(m); }
  template <class V> static V Select16(V m, V a, V b) { return L::Select(m, a, b); }
  // Lanes whose two halves are set in both a and b.
  template <class V> static V BothHalves(V a, V b) { return L::CmpEq(L::And(a, b), L::Ones()); }
  template <class V> static V DecrementWhere(V m, V a) { return L::Add(a, m); }  // m is -1 there
};
// clang-format on

}  // namespace
