// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support for the question bank: a temporary working directory, byte-exact files, fake
// system calls and a recording title receiver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "QuestionBank.h"
#include "QuestionFile.h"

namespace questiontest {

using tarvelin::QuestionBank;
using tarvelin::Text;

constexpr int ItemCount = 31;

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}
inline void WriteBank(const std::string& bytes) { WriteFile("que/vopros.txt", bytes); }

// A fresh empty folder as the working directory; the old one comes back afterwards.
class QuestionFolderTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "questionbank-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::permissions(folder_ / "que", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// Items 1..31 in the order of the file's lines: title 1, its five questions, title 2, ..., prize.
// Titles come from the receiver's calls (empty where it was not called).
struct Loaded {
    std::vector<int> themesReceived;
    std::vector<Text> titles = std::vector<Text>(tarvelin::ThemeCount + 1);

    tarvelin::TitleReceiver Receiver() {
        return [this](int theme, const Text& title) {
            themesReceived.push_back(theme);
            if (theme >= 1 && theme <= tarvelin::ThemeCount) titles[theme] = title;
        };
    }
    std::vector<Text> Items(const QuestionBank& bank) const {
        std::vector<Text> items;
        for (int theme = 1; theme <= tarvelin::ThemeCount; ++theme) {
            items.push_back(titles[theme]);
            for (int level = 1; level <= tarvelin::LevelCount; ++level)
                items.push_back(bank.Questions[theme][level]);
        }
        items.push_back(bank.PrizeQuestion);
        return items;
    }
};

// Distinct texts for the 31 lines: "T1", "Q1.1".."Q1.5", "T2", ..., "Prize".
inline std::vector<Text> NamedItems() {
    std::vector<Text> items;
    for (int theme = 1; theme <= tarvelin::ThemeCount; ++theme) {
        items.push_back(std::string("T").append(std::to_string(theme)));
        for (int level = 1; level <= tarvelin::LevelCount; ++level)
            items.push_back(std::string("Q").append(std::to_string(theme)).append(".").append(std::to_string(level)));
    }
    items.push_back("Prize");
    return items;
}

inline std::string Join(const std::vector<Text>& lines, const std::string& lineBreak, bool finalBreak = true) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i];
        if (finalBreak || i + 1 < lines.size()) joined += lineBreak;
    }
    return joined;
}

// The first items as given, the rest empty.
inline std::vector<Text> PaddedItems(std::vector<Text> items) {
    items.resize(ItemCount);
    return items;
}

// Real system calls whose reads deliver at most `chunk` bytes each (0: as many as asked), that
// count what they do and can fail the n-th read (1-based) with a given errno.
struct FakeCalls {
    std::size_t chunk = 0;
    int failingRead = 0;
    int readErrno = EIO;
    int interruptedReads = 0;  // the first reads fail with EINTR
    int closeErrno = 0;        // close closes, then reports this error
    int reads = 0;
    int closes = 0;
    std::size_t bytesDelivered = 0;

    tarvelin::QuestionFileCalls Calls() {
        return {[this](int fd, void* buffer, std::size_t size) -> ssize_t {
                    ++reads;
                    if (reads <= interruptedReads) {
                        errno = EINTR;
                        return -1;
                    }
                    if (reads == failingRead) {
                        errno = readErrno;
                        return -1;
                    }
                    const ssize_t got = ::read(fd, buffer, chunk == 0 ? size : std::min(size, chunk));
                    if (got > 0) bytesDelivered += static_cast<std::size_t>(got);
                    return got;
                },
                [this](int fd) {
                    ++closes;
                    const int result = ::close(fd);
                    if (closeErrno == 0) return result;
                    errno = closeErrno;
                    return -1;
                }};
    }
};

inline int OpenDescriptorCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

}  // namespace questiontest
