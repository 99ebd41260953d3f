// The program that compiles the test framework's header once for every test
// program of a build (cmake/teel.cmake, teel_test_pch); it does nothing.
int main() { return 0; }
