// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that cannot be done: a read-only folder and a full disk, each a small file system of its
// own (tmpfs). The old file stays byte for byte, nothing typed is lost, and the editor says so.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "Dialogs.h"
#include "EditorDriver.h"
#include "SafeSave.h"

namespace tarvelin::launcher {
namespace {

// Tests how saving the question file fails, and two rules of ReplaceFile itself. The parameterised
// test copies the sample game to a 256 KiB tmpfs, retypes a title through EditorDriver, makes the
// mount read-only or full, and then calls Save(). The order counts: the editor opens the game, and
// the old bytes and folder listing are taken, while the mount is still writable, so the save is
// the first step to meet the obstacle. The last two tests call ReplaceFile directly in a plain
// temporary folder and need no mount. FileBytes supplies the contents they compare, and gives an
// empty array when a file cannot be opened.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of the sample game on a tmpfs of its own, mounted for the test and gone after it. Tests
// run as root, where file permissions stop no write: only a read-only or full file system does.
class MountedGame {
public:
    MountedGame() {
        const QByteArray path = QFile::encodeName(dir_.path());
        // Mounting needs privileges a test run may lack. On failure the object still exists, with
        // mounted_ false and the errno text kept, so the test can skip with the reason and the
        // destructor has nothing to unmount.
        if (::mount("tmpfs", path.constData(), "tmpfs", 0, "size=256k") != 0) {
            problem_ = std::strerror(errno);
            return;
        }
        mounted_ = true;
        QDirIterator it(QStringLiteral(TARVELIN_SAMPLE_DIR), QDir::Files, QDirIterator::Subdirectories);
        const QDir sample(QStringLiteral(TARVELIN_SAMPLE_DIR));
        while (it.hasNext()) {
            const QString from = it.next();
            // The path below the sample folder is kept, so que/vopros.txt lands in que/ on the
            // mount. QFile::copy creates no folders, hence the mkpath first.
            const QString to = dir_.filePath(sample.relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
    }
    ~MountedGame() {
        // This runs before the member dir_ is destroyed, so QTemporaryDir finds only the bare
        // mount point to remove, not a read-only file system. MNT_DETACH lets the unmount succeed
        // even if something still holds a file open there.
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    MountedGame(const MountedGame&) = delete;
    MountedGame& operator=(const MountedGame&) = delete;

    bool Mounted() const { return mounted_; }
    std::string Problem() const { return problem_; }
    QString Path(const QString& relative = QString()) const { return relative.isEmpty() ? dir_.path() : dir_.filePath(relative); }
    bool MakeReadOnly() const {
        // MS_REMOUNT changes the flags of the existing mount and keeps its files; without it a
        // second, empty tmpfs would cover the game. The kernel refuses the change while a file
        // there is open for writing, and the caller asserts on the result.
        return ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       "size=256k") == 0;
    }
    // Fills the file system to the last byte.
    void Fill() const {
        QFile filler(dir_.filePath(QStringLiteral("filler")));
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'x');
        // QFile buffers writes, so a full disk may show only when the buffer reaches the system;
        // flush() after each block makes the loop stop there. 256 KiB holds at most 64 blocks of
        // 4096 bytes, fewer with the sample on it. The filler lies in the game's root, outside the
        // que folder whose listing is compared.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
    }
    QStringList Entries(const QString& relative) const {
        // Hidden files are listed too, so a leftover temporary file whose name starts with a dot
        // would show. entryList sorts by name by default, which lets two listings be compared
        // directly.
        return QDir(dir_.filePath(relative)).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string problem_;
};

enum class Obstacle { ReadOnly, Full };

// Each obstacle: the words that name it, what the teacher is told to do about it, and the advice
// that would be wrong for it.
struct FailedSave {
    Obstacle obstacle;
    const char* name;
    QString reason;
    QString advice;
    QString wrongAdvice;
};

// GoogleTest finds this by the argument's namespace and prints the short name; without it a
// failure would dump the struct's raw bytes.
void PrintTo(const FailedSave& failure, std::ostream* out) { *out << failure.name; }

class FailedSaveTest : public testing::TestWithParam<FailedSave> {};

TEST_P(FailedSaveTest, LeavesTheOldFileExactlyKeepsTheTypingAndSaysSo) {
    const FailedSave& failure = GetParam();
    MountedGame game;
    if (!game.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (" << game.Problem() << "): skipped";
    const QString file = game.Path(QStringLiteral("que/vopros.txt"));
    const QByteArray original = FileBytes(file);
    const QStringList entries = game.Entries(QStringLiteral("que"));
    EditorDriver editor(game.Path());
    editor.Retype(1, QStringLiteral("Растения"));
    if (failure.obstacle == Obstacle::ReadOnly) ASSERT_TRUE(game.MakeReadOnly());
    else game.Fill();

    auto seen = std::make_shared<QString>();
    // Set up before Save(), since the box appears during that call and has to be answered there.
    // The lambda shares ownership of the string, so it stays valid for as long as the handler
    // exists. The cast relies on the dialog named SaveFailed being a QMessageBox.
    const auto shown = WhenDialogShows(QStringLiteral("SaveFailed"), [seen](QDialog* box) {
        *seen = static_cast<QMessageBox*>(box)->text();
        box->accept();
    });
    EXPECT_FALSE(editor.Window().Save());
    EXPECT_TRUE(*shown);
    EXPECT_TRUE(seen->contains(failure.reason)) << seen->toStdString();
    EXPECT_TRUE(seen->contains(QStringLiteral("не тронут"))) << seen->toStdString();
    EXPECT_TRUE(seen->contains(failure.advice)) << seen->toStdString();
    EXPECT_FALSE(seen->contains(failure.wrongAdvice)) << seen->toStdString();
    // The box is closed by now, so the reason must also stay readable in the window's status
    // label.
    EXPECT_TRUE(editor.Window().findChild<QLabel*>(QStringLiteral("status"))->text().contains(failure.reason));

    EXPECT_EQ(FileBytes(file), original);
    EXPECT_EQ(game.Entries(QStringLiteral("que")), entries) << "no backup, no temporary file left";
    EXPECT_EQ(editor.Text(1), QStringLiteral("Растения"));
    // The window must still count as modified: a cleared flag would present the lost save as done.
    EXPECT_TRUE(editor.Window().Modified());
}

// The wrong advice of each obstacle is a piece of the other's right advice, so mixed-up messages
// fail in both cases. The last argument names the tests, and GoogleTest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, FailedSaveTest,
    testing::Values(FailedSave{Obstacle::ReadOnly, "ReadOnlyFolder", QStringLiteral("только для чтения"),
                               QStringLiteral("Откройте её для записи"), QStringLiteral("Освободите место")},
                    FailedSave{Obstacle::Full, "FullDisk", QStringLiteral("нет места"),
                               QStringLiteral("Освободите место на диске"), QStringLiteral("для записи")}),
    [](const testing::TestParamInfo<FailedSave>& info) { return std::string(info.param.name); });

TEST(SafeSaveTest, ALinkInPlaceOfTheFileIsNeitherFollowedNorReplaced) {
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    QFile out(outside);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("outside");
    out.close();
    const QString file = dir.filePath(QStringLiteral("game/vopros.txt"));
    QDir().mkpath(dir.filePath(QStringLiteral("game")));
    ASSERT_TRUE(QFile::link(outside, file));
    // The link is refused as not being a regular file. The checks below tell the outcomes apart:
    // writing through the link would change outside.txt, renaming over it would leave a plain
    // file, and a .bak would mean the refusal came after the backup step.
    const QString problem = ReplaceFile(file, "new", file + QStringLiteral(".bak"));
    EXPECT_TRUE(problem.contains(QStringLiteral("не обычный файл"))) << problem.toStdString();
    EXPECT_EQ(FileBytes(outside), QByteArray("outside"));
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".bak")));
}

TEST(SafeSaveTest, TheNewFileKeepsTheOldOnesPermissions) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vopros.txt"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // An empty string is the success result; otherwise the text describes the problem.
    EXPECT_EQ(ReplaceFile(file, "new", file + QStringLiteral(".bak")), QString());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    // The mask drops the file type bits from st_mode. Owner read and write give 0600 and group
    // read adds 0040, so 0640; a file newly created with mode 0600 or 0644 would not match.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace tarvelin::launcher
