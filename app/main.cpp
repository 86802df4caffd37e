#include <cstdio>

int main() {
  std::fputs("quarvyn: the client window is not built yet.\n", stderr);
  return 1;
}
