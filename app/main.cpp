#include <cstdio>
int main() { std::puts("tollybrook"); return 0; }
