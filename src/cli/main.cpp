#include <cstdio>

int main() {
    std::fputs("tabrix-cli: not yet\n", stderr);
    return 2;
}
