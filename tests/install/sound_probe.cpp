// Copied into an install tree's bin/ by install_test.sh and run there: tells whether the program's
// default sound lookup finds the installed sound module from that place. Prints "sound module: found"
// or "sound module: missing"; exit status 0 either way, the script judges.
#include "resources/SoundPlayer.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tabrix::SoundPlayer player;
    std::puts(player.backend() ? "sound module: found" : "sound module: missing");
    return 0;
}
