// A shared object that is not the score library: it exports one unrelated
// function only.
extern "C" __attribute__((visibility("default"))) int NotTheScoreLibrary() { return 1; }
