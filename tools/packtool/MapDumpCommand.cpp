// "packtool dump resmapN.bin": the header, the counts and an ASCII picture of
// the collision layer with the objects over it.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "content/MapFileWriter.h"

// Answers the exit code, or -1 when the file is not a map file by its name.
int dumpMapCommand(const std::string& path) {
    const std::string base = path.substr(path.find_last_of('/') + 1);
    if (base.rfind("resmap", 0) != 0 || base.size() < 5 || base.substr(base.size() - 4) != ".bin") return -1;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "packtool: cannot open " << path << '\n';
        return 1;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return content::dumpMapFile(bytes, std::cout) ? 0 : 1;
}
