// packtool: inspects the game's packed files.
//   packtool dump <file>    prints the file readably (offset tables, texts,
//                           pieces, frames, table cells by field name)
//   packtool formats        lists the formats it knows
#include <cstdio>
#include <cstring>
#include <iostream>

#include "content/Dump.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "formats") == 0) {
        for (const content::DumpFormat& f : content::dumpFormats()) std::cout << f.name << "\n";
        return 0;
    }
    if (argc != 3 || std::strcmp(argv[1], "dump") != 0) {
        std::fprintf(stderr, "usage: packtool dump <file> | packtool formats\n");
        return 2;
    }
    return content::dumpFile(argv[2], std::cout) ? 0 : 1;
}
