// A tiny library for the module-loading test.
extern "C" __attribute__((visibility("default"))) int CoreTestTwice(int x) { return 2 * x; }
