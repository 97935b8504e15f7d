// SPDX-License-Identifier: GPL-3.0-or-later
// Failures of the question file: their messages, and what stays in place after each.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GameError.h"
#include "QuestionFolder.h"

namespace questiontest {
namespace {

using tarvelin::GameError;

// Runs the load and returns the message it raised ("" when it raised nothing).
std::string LoadMessage(QuestionBank& bank, Loaded& loaded, const tarvelin::QuestionFileCalls& calls) {
    try {
        bank.LoadQuestions(loaded.Receiver(), calls);
    } catch (const GameError& error) {
        // Only GameError is turned into a message. An exception of another type passes through and
        // fails the test.
        return error.what();
    }
    return "";
}

TEST(QuestionFileMessage, FollowsTheSystemsReason) {
    // An error number without a text of its own is reported as "I/O error" and the number. The
    // numbers 5, 28 and 40 are the values of EIO, ENOSPC and ELOOP on Linux.
    const struct {
        int error;
        const char* message;
    } cases[] = {
        {ENOENT, "File not found"},     {ENOTDIR, "Invalid filename"},  {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"}, {EACCES, "File access denied"}, {EPERM, "File access denied"},
        {EISDIR, "File access denied"},  {EIO, "I/O error 5"},           {ENOSPC, "I/O error 28"},
        {ELOOP, "I/O error 40"},
    };
    for (const auto& c : cases) EXPECT_EQ(tarvelin::QuestionFileMessage(c.error), c.message) << c.error;
}

// The folder is described by a function rather than built in the table, because the cases are
// listed before the test's working directory is in place.
struct OpenCase {
    const char* name;
    std::function<void()> makeFolder;  // run inside the empty working directory
    const char* message;
};
void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

// Creates missing parents too, so "que/vopros.txt" makes both folders in one call.
void MakeFolder(const char* path) { std::filesystem::create_directories(path); }

// Leaves a Unix domain socket at `path`.
void BindSocket(const char* path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and one byte is held back, so the path stays terminated even if it
    // had to be cut.
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    // Binding is what creates the entry in the folder. It outlives the descriptor, so closing the
    // socket below leaves the path in place.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

class OpenFailure : public QuestionFolderTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenFailure, RaisesItsMessageAndReadsNothing) {
    GetParam().makeFolder();
    // Counted after the folder is made and just before the load, so that a difference at the end
    // comes from the load alone.
    const int descriptors = OpenDescriptorCount();
    QuestionBank bank;
    Loaded loaded;
    FakeCalls fake;
    EXPECT_EQ(LoadMessage(bank, loaded, fake.Calls()), GetParam().message);
    EXPECT_TRUE(loaded.themesReceived.empty());
    EXPECT_EQ(loaded.Items(bank), PaddedItems({}));
    // The refusal must come before the first read, since reading a pipe could wait and reading a
    // device could go on without end.
    EXPECT_EQ(fake.reads, 0);
    // A file that was opened only to be refused must be closed again.
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

// A missing "que" and a missing file inside it both make the system report ENOENT, yet the
// messages differ. The load therefore cannot get "Invalid filename" from the error number alone.
// The links are followed: one is judged by its missing target, the other by the device behind it.
INSTANTIATE_TEST_SUITE_P(
    , OpenFailure,
    testing::Values(
        OpenCase{"FileMissingInQue", [] { MakeFolder("que"); }, "File not found"},
        OpenCase{"DanglingLink", [] {
                     MakeFolder("que");
                     std::filesystem::create_symlink("gone.txt", "que/vopros.txt");
                 }, "File not found"},
        OpenCase{"QueMissing", [] {}, "Invalid filename"},
        OpenCase{"QueIsAPlainFile", [] { WriteFile("que", "T1\r\n"); }, "Invalid filename"},
        OpenCase{"FileIsAFolder", [] { MakeFolder("que/vopros.txt"); }, "File access denied"},
        OpenCase{"FileIsANamedPipe", [] {
                     MakeFolder("que");
                     ASSERT_EQ(::mkfifo("que/vopros.txt", 0600), 0);
                 }, "File access denied"},
        OpenCase{"FileIsASocket", [] { MakeFolder("que"); BindSocket("que/vopros.txt"); }, "File access denied"},
        // Reading it would never end.
        OpenCase{"FileIsADevice", [] {
                     MakeFolder("que");
                     std::filesystem::create_symlink("/dev/zero", "que/vopros.txt");
                 }, "File access denied"},
        OpenCase{"NearNameIsNotTheFile", [] { WriteFile("que/vopros.txt.txt", "T1\r\n"); },
                 "File not found"}),
    [](const auto& info) { return std::string(info.param.name); });

using QuestionFileAccess = QuestionFolderTest;

// Lowers the descriptor limit to the descriptors already open, loads, tells the message on stderr
// and exits with 0 when it was the expected one.
[[noreturn]] void LoadWithNoDescriptorLeft() {
    rlimit original{};
    if (::getrlimit(RLIMIT_NOFILE, &original) != 0) ::_exit(2);
    // A duplicate gets the lowest free number, which is closed again at once and serves as the new
    // limit. The limit is one above the highest number allowed: with 0, 1 and 2 open the result is
    // 3, and the next open fails with EMFILE.
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    const rlimit lowered{static_cast<rlim_t>(lowestFree), original.rlim_max};
    // Exit code 2 means that the setup failed, as opposed to 1 for a wrong message or a title
    // handed on.
    if (::setrlimit(RLIMIT_NOFILE, &lowered) != 0) ::_exit(2);
    QuestionBank bank;
    Loaded loaded;
    std::string message;
    try {
        bank.LoadQuestions(loaded.Receiver(), tarvelin::QuestionFileCalls::System());
    } catch (const GameError& error) {
        // The sanitizers' own checks need descriptors, so the limit goes back up first.
        ::setrlimit(RLIMIT_NOFILE, &original);
        message = error.what();
    }
    // stderr is unbuffered, so the text gets out although _exit flushes no streams. If the load
    // raised nothing, the message is empty and the code is 1.
    std::fputs(message.c_str(), stderr);
    ::_exit(message == "Too many open files" && loaded.themesReceived.empty() ? 0 : 1);
}

TEST_F(QuestionFileAccess, UnreadableFileIsAccessDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root, which may read any file";
    WriteBank("T1\r\n");
    // Takes away the read permission, so that opening the file itself fails.
    ASSERT_EQ(::chmod("que/vopros.txt", 0), 0);
    QuestionBank bank;
    Loaded loaded;
    EXPECT_EQ(LoadMessage(bank, loaded, tarvelin::QuestionFileCalls::System()), "File access denied");
    EXPECT_TRUE(loaded.themesReceived.empty());
}

TEST_F(QuestionFileAccess, UnsearchableQueIsAccessDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root, which may enter any folder";
    WriteBank("T1\r\n");
    // The file stays readable, but without search permission on the folder its path cannot be
    // followed.
    ASSERT_EQ(::chmod("que", 0), 0);
    QuestionBank bank;
    Loaded loaded;
    EXPECT_EQ(LoadMessage(bank, loaded, tarvelin::QuestionFileCalls::System()), "File access denied");
}

TEST_F(QuestionFileAccess, NoDescriptorLeftIsTooManyOpenFiles) {
    WriteBank(Join(NamedItems(), "\r\n"));
    // In a child process, so that the lowered limit never reaches this one.
    EXPECT_EXIT(LoadWithNoDescriptorLeft(), testing::ExitedWithCode(0), "^Too many open files$");
}

// The pipe is opened for reading and writing because a write-only, non-blocking open fails while
// no reader exists. On Linux this form succeeds at once.
TEST_F(QuestionFileAccess, NamedPipeWithAWriterIsRefusedAtOnce) {
    std::filesystem::create_directories("que");
    ASSERT_EQ(::mkfifo("que/vopros.txt", 0600), 0);
    // A writer that holds the pipe open and has written a line: a read would take it, then wait.
    const int writer = ::open("que/vopros.txt", O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "T1\r\n", 4), 4);
    QuestionBank bank;
    Loaded loaded;
    FakeCalls fake;
    ::alarm(20);  // a load that waits on the pipe ends the test binary instead of hanging it
    EXPECT_EQ(LoadMessage(bank, loaded, fake.Calls()), "File access denied");
    ::alarm(0);
    EXPECT_EQ(fake.reads, 0);
    EXPECT_TRUE(loaded.themesReceived.empty());
    ::close(writer);
}

// A file of 31 lines "T1", "Q1.1", ... with CR LF breaks, read a byte at a time, so that read n
// takes byte n - 1 of the file.
struct ReadCase {
    const char* name;
    int failingLine;  // 1-based line whose first byte fails to arrive; 32: the read at the end
    bool finalBreak;
    int survivingItems;
    int readErrno;
    const char* message;
};
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

std::size_t LineOffset(const std::vector<Text>& lines, int line) {
    std::size_t offset = 0;
    for (int i = 1; i < line; ++i) offset += lines[i - 1].size() + 2;
    return offset;
}

class ReadFailure : public QuestionFolderTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadFailure, KeepsEarlierLinesOnly) {
    const ReadCase& c = GetParam();
    const std::vector<Text> named = NamedItems();
    const std::string file = Join(named, "\r\n", c.finalBreak);
    WriteBank(file);
    const int descriptors = OpenDescriptorCount();
    FakeCalls fake;
    fake.chunk = 1;
    fake.failingRead = static_cast<int>(std::min(LineOffset(named, c.failingLine), file.size())) + 1;
    fake.readErrno = c.readErrno;
    QuestionBank bank;
    Loaded loaded;

    EXPECT_EQ(LoadMessage(bank, loaded, fake.Calls()), c.message);

    const std::vector<Text> survivors(named.begin(), named.begin() + c.survivingItems);
    // The padding also checks that nothing of the failing line was stored.
    EXPECT_EQ(loaded.Items(bank), PaddedItems(survivors));
    std::vector<int> themes;  // titles stand on lines 1, 7, 13, 19 and 25
    for (int theme = 1; 6 * (theme - 1) < c.survivingItems; ++theme) themes.push_back(theme);
    EXPECT_EQ(loaded.themesReceived, themes);
    // The file is closed once even though reading it failed.
    EXPECT_EQ(fake.closes, 1);
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

INSTANTIATE_TEST_SUITE_P(
    , ReadFailure,
    testing::Values(ReadCase{"FirstRead", 1, true, 0, EIO, "I/O error 5"},
                    ReadCase{"SecondLine", 2, true, 1, EIO, "I/O error 5"},
                    ReadCase{"TitleOfTheme2", 7, true, 6, EIO, "I/O error 5"},
                    ReadCase{"FirstQuestionOfTheme2", 8, true, 7, EIO, "I/O error 5"},
                    ReadCase{"PrizeLine", 31, true, 30, EIO, "I/O error 5"},
                    // The unbroken prize line ends only at the end of the file.
                    ReadCase{"AtTheEndAfterUnbrokenPrize", 32, false, 30, EIO, "I/O error 5"},
                    ReadCase{"AccessRefused", 13, true, 12, EACCES, "File access denied"},
                    ReadCase{"IsAFolder", 1, true, 0, EISDIR, "File access denied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionFileAccess, FailureInsideALineKeepsNoneOfIt) {
    WriteBank("T1\r\nQuestion one\r\n");
    FakeCalls fake;
    fake.chunk = 1;
    // The first line with its break takes reads 1 to 4, reads 5 to 8 take "Ques", and read 9
    // fails.
    fake.failingRead = 4 + 5;  // in the middle of "Question one"
    QuestionBank bank;
    Loaded loaded;
    EXPECT_EQ(LoadMessage(bank, loaded, fake.Calls()), "I/O error 5");
    // The four characters that did arrive must not show up as a shortened question.
    EXPECT_EQ(loaded.Items(bank), PaddedItems({"T1"}));
}

TEST_F(QuestionFileAccess, InterruptedReadsAreRetried) {
    WriteBank(Join(NamedItems(), "\r\n"));
    FakeCalls fake;
    fake.chunk = 7;
    fake.interruptedReads = 3;
    QuestionBank bank;
    Loaded loaded;
    EXPECT_EQ(LoadMessage(bank, loaded, fake.Calls()), "");
    // The full list shows that the retries neither lost a byte nor took one twice.
    EXPECT_EQ(loaded.Items(bank), NamedItems());
}

TEST_F(QuestionFileAccess, CloseFailureKeepsEverythingRead) {
    WriteBank(Join(NamedItems(), "\r\n"));
    const int descriptors = OpenDescriptorCount();
    FakeCalls fake;
    fake.closeErrno = EIO;
    QuestionBank bank;
    Loaded loaded;
    EXPECT_EQ(LoadMessage(bank, loaded, fake.Calls()), "I/O error 5");
    EXPECT_EQ(loaded.Items(bank), NamedItems());
    EXPECT_EQ(loaded.themesReceived, (std::vector<int>{1, 2, 3, 4, 5}));
    // A failed close is not tried again.
    EXPECT_EQ(fake.closes, 1);
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

TEST_F(QuestionFileAccess, InterruptedCloseIsNoFailure) {
    WriteBank("T1\r\n");
    FakeCalls fake;
    fake.closeErrno = EINTR;
    QuestionBank bank;
    Loaded loaded;
    EXPECT_EQ(LoadMessage(bank, loaded, fake.Calls()), "");
    // Linux releases the descriptor even when the close is interrupted. A second close could then
    // hit a file that has since been given the same number.
    EXPECT_EQ(fake.closes, 1);
}

TEST_F(QuestionFileAccess, ReceiverErrorLeavesTheFileClosed) {
    WriteBank(Join(NamedItems(), "\r\n"));
    const int descriptors = OpenDescriptorCount();
    FakeCalls fake;
    QuestionBank bank;
    EXPECT_THROW(bank.LoadQuestions([](int theme, const Text&) {
        if (theme == 2) throw GameError("label gone");
    }, fake.Calls()), GameError);
    EXPECT_EQ(bank.Questions[1][5], "Q1.5");
    EXPECT_EQ(bank.Questions[2][1], "");
    EXPECT_EQ(fake.closes, 1);
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

}  // namespace
}  // namespace questiontest
