#include <cstdio>
int main() { std::puts("zindle-game"); return 0; }
