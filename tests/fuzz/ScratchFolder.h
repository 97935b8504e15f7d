// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh temporary folder that stands in for the game folder. The program opens its files
// relative to the working directory, so the folder is the working directory only while a check
// runs: paths given to the fuzzer on its command line keep their meaning.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzsupport {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path() const { return path_.string(); }

    // Makes the folder the working directory until the object goes.
    class Inside {
    public:
        explicit Inside(const ScratchFolder& folder) : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
            if (previous_ < 0 || ::chdir(folder.path_.c_str()) != 0) std::abort();
        }
        ~Inside() {
            if (::fchdir(previous_) != 0) std::abort();
            ::close(previous_);
        }
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;

    private:
        int previous_;
    };

private:
    std::filesystem::path path_;
};

}  // namespace fuzzsupport
