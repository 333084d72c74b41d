// Placeholder entry until the application object lands.
#include <cstdio>

int main() {
    std::puts("dravo-cards");
    return 0;
}
