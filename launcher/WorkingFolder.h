// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tarvelin::launcher {

// Makes a folder the working directory while it lives, and goes back to the one before. The
// folder is given as the file system's bytes and entered byte for byte, part by part where the
// whole path is longer than the system allows in one call: the game runs in its folder and opens
// its files relative to it, so neither a name that is not UTF-8 nor a deep folder stops it.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // Whether the folder became the working directory; the errno of the failure where not.
    bool Entered() const { return error_ == 0; }
    int Error() const { return error_; }

private:
    int previous_ = -1;
    int error_ = 0;
};

}  // namespace tarvelin::launcher
