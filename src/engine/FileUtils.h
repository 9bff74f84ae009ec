#pragma once
// Asset look-up and the writable folder. Assets are found in an ordered list
// of root folders; an absolute path is taken as it is.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Roots searched in order (each given with or without a trailing '/').
    void setSearchPaths(const std::vector<std::string>& roots);
    void addSearchPath(const std::string& root, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return roots_; }

    // Full path of the first root holding the file; empty when none does.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Whole file into out. A missing or unreadable file logs a line and
    // answers false (out left empty).
    bool getFileData(const std::string& name, std::vector<uint8_t>& out) const;
    std::vector<uint8_t> getFileData(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    // Folder for save files, ending with '/'; created on demand. Default:
    // $XDG_DATA_HOME/arpg/ or ~/.local/share/arpg/.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Writes a whole file (path as given, not searched). False on failure (logged).
    static bool writeFile(const std::string& path, const std::vector<uint8_t>& data);

    // ---- look-up log: told of every name asked for and whether a root holds it ----
    using LookupRecorder = std::function<void(const std::string& name, bool found)>;
    void setLookupRecorder(LookupRecorder recorder) { recorder_ = std::move(recorder); }

private:
    std::string findFirst(const std::string& name) const;

    std::vector<std::string> roots_;
    std::string writable_;
    LookupRecorder recorder_;
};

}  // namespace eng
