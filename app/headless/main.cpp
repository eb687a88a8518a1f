#include <cstdio>

int main() {
    std::puts("school_headless: the game scene is not assembled yet");
    return 0;
}
