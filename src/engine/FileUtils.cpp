/*
 * Resolves asset names against ordered root folders, reads whole files and provides the folder for
 * saved data. Reads and existence checks go through fullPathForFilename, which leaves the search
 * to findFirst and reports the outcome to the recorder, if one is set. Writing takes its path as
 * given. Roots and the writable folder are stored with a trailing slash, so full paths are built
 * by plain concatenation.
 */
#include "engine/FileUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace eng {

namespace {
bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An empty string stays empty, so an empty root means the working directory and not "/".
std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

// mkdir -p; false when a component cannot be made.
bool makeDirs(const std::string& path) {
    std::string cur;
    for (size_t i = 0; i < path.size(); ++i) {
        cur += path[i];
        // Makes one prefix at a time: "a/b/" makes "a/" and then "a/b/". The end of the string
        // counts as a component end even without a slash.
        if (path[i] == '/' || i + 1 == path.size()) {
            if (cur == "/") continue;
            // EEXIST is accepted, so the call can be repeated on a folder that is already there.
            if (::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    // Allocated on first use and not deleted, so it stays usable while other statics are destroyed
    // at exit.
    static FileUtils* f = new FileUtils();
    return f;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& roots) {
    roots_.clear();
    for (const auto& r : roots) roots_.push_back(withSlash(r));
}

void FileUtils::addSearchPath(const std::string& root, bool front) {
    if (front)
        roots_.insert(roots_.begin(), withSlash(root));
    else
        roots_.push_back(withSlash(root));
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::string path = findFirst(name);
    // Misses are reported too, and so are the probes made by isFileExist.
    if (recorder_) recorder_(name, !path.empty());
    return path;
}

std::string FileUtils::findFirst(const std::string& name) const {
    if (name.empty()) return {};
    if (name[0] == '/') return isRegularFile(name) ? name : std::string();
    for (const auto& r : roots_) {
        std::string p = r + name;
        if (isRegularFile(p)) return p;
    }
    // Only with no roots set is a relative name tried against the working directory.
    if (roots_.empty() && isRegularFile(name)) return name;
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::getFileData(const std::string& name, std::vector<uint8_t>& out) const {
    out.clear();
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        log("engine: file not found: %s", name.c_str());
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        log("engine: cannot open %s", path.c_str());
        return false;
    }
    bool ok = true;
    // The size comes from seeking to the end, and the read must deliver exactly that many bytes or
    // the whole call fails. An empty file succeeds with an empty vector.
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long n = std::ftell(f);
        if (n < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
            ok = false;
        } else {
            out.resize(size_t(n));
            if (n > 0 && std::fread(out.data(), 1, size_t(n), f) != size_t(n)) ok = false;
        }
    } else {
        ok = false;
    }
    std::fclose(f);
    if (!ok) {
        out.clear();
        log("engine: cannot read %s", path.c_str());
    }
    return ok;
}

// An empty result can mean a missing file, a failed read or an empty file; use the bool overload
// to tell them apart.
std::vector<uint8_t> FileUtils::getFileData(const std::string& name) const {
    std::vector<uint8_t> v;
    getFileData(name, v);
    return v;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<uint8_t> v;
    if (!getFileData(name, v)) return {};
    return std::string(v.begin(), v.end());
}

std::string FileUtils::getWritablePath() const {
    // A path set explicitly wins over the environment. With neither variable set, the folder lies
    // under the working directory.
    std::string path = writable_;
    if (path.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            path = withSlash(xdg) + "arpg/";
        else if (home && *home)
            path = withSlash(home) + ".local/share/arpg/";
        else
            path = "./arpg-data/";
    }
    // A failure is only logged; the caller still gets the path.
    if (!makeDirs(path)) log("engine: cannot create writable folder %s", path.c_str());
    return path;
}

void FileUtils::setWritablePath(const std::string& path) { writable_ = withSlash(path); }

bool FileUtils::writeFile(const std::string& path, const std::vector<uint8_t>& data) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        log("engine: cannot write %s", path.c_str());
        return false;
    }
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // fclose flushes buffered bytes, so a full disk may show up only here. It stands first in the
    // expression so that the file is closed even after a short write.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) log("engine: short write to %s", path.c_str());
    return ok;
}

}  // namespace eng
