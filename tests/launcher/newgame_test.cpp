// SPDX-License-Identifier: GPL-3.0-or-later
// A new game copied from the sample: where it may go, and a copy that fails leaving nothing of
// itself behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "CraftedFolder.h"
#include "NewGame.h"
#include "SmallDisk.h"

namespace tarvelin::launcher {
namespace {

// Copies a sample game with CopySample and compares folders before and after through Contents.
// CopySample answers with an empty string on success and otherwise with a message, of which the
// tests check a telling part. Refused and failed copies are also checked for what they leave on
// disk, since a right message alone would not show leftovers.
const QString Sample = QDir::cleanPath(QStringLiteral(TARVELIN_SAMPLE_DIR));

// Every name under the folder with the bytes of each file: what a copy must leave unchanged.
QStringList Contents(const QString& folder) {
    QStringList entries;
    // Without Hidden a file such as .keep would go unnoticed, and a folder holding it would seem
    // empty.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A folder counts as having no bytes, so its entry carries the hash of an empty array, as
        // an empty file's does. A file that cannot be opened gets that hash too.
        const QByteArray bytes = it.fileInfo().isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : "";
        entries << QDir(folder).relativeFilePath(path) + u' ' + QString::number(qHash(bytes));
    }
    // QDirIterator promises no order, so two equal folders could otherwise give different lists.
    entries.sort();
    return entries;
}

TEST(NewGame, GoesIntoANewFolderOrAnEmptyOneAndCopiesTheWholeSample) {
    QTemporaryDir temp;
    // Neither a nor a/b exists yet, so the copy has to make the parents as well.
    const QString fresh = temp.filePath(QStringLiteral("a/b/Моя игра"));
    const QString empty = temp.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(empty));
    for (const QString& target : {fresh, empty}) {
        EXPECT_EQ(CopySample(Sample, target), QString()) << target.toStdString();
        EXPECT_EQ(Contents(target), Contents(Sample));
    }
}

TEST(NewGame, RefusesAFolderThatHoldsSomethingOrIsAFile) {
    QTemporaryDir temp;
    const QString full = temp.filePath(QStringLiteral("full"));
    const QString file = temp.filePath(QStringLiteral("file"));
    ASSERT_TRUE(QDir().mkpath(full));
    QFile hidden(full + QStringLiteral("/.keep"));
    ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    hidden.close();
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_TRUE(CopySample(Sample, full).contains(QStringLiteral("не пуста")));
    EXPECT_TRUE(CopySample(Sample, file).contains(QStringLiteral("это файл")));
    EXPECT_EQ(Contents(full), QStringList{QStringLiteral(".keep ") + QString::number(qHash(QByteArray()))});
}

// A copy into the sample itself would copy what it copies and change the sample.
TEST(NewGame, RefusesAnyTargetInsideTheSampleAndLeavesTheSampleAsItWas) {
    // A folder of the test's own is the source, so a target wrongly accepted would not add files
    // to Sample.
    CraftedFolder sample;
    QTemporaryDir temp;
    const QString link = temp.filePath(QStringLiteral("link"));
    // A target through this link does not have the sample's path in its text; it is found to be
    // inside only once the link is resolved.
    ASSERT_TRUE(QFile::link(sample.Path(), link));
    const QStringList before = Contents(sample.Path());
    for (const QString& target : {sample.Path(QStringLiteral("new")), sample.Path(QStringLiteral("im/new/deeper")),
                                  sample.Path(QStringLiteral("que/../new")), link + QStringLiteral("/new")}) {
        const QString problem = CopySample(sample.Path(), target);
        EXPECT_TRUE(problem.contains(QStringLiteral("внутри папки примера"))) << target.toStdString() << ": "
                                                                                << problem.toStdString();
    }
    EXPECT_EQ(Contents(sample.Path()), before);
    // Beside it is fine.
    EXPECT_EQ(CopySample(sample.Path(), sample.Path() + QStringLiteral("-copy")), QString());
    // This name begins with the whole path of the sample, so comparing the paths as plain text
    // would wrongly refuse it. The copy lies outside temp and is not removed along with it.
    QDir(sample.Path() + QStringLiteral("-copy")).removeRecursively();
}

TEST_F(SmallDisk, AFullDiskIsNamedAndWhatWasCopiedIsRemoved) {
    const unsigned long long free = Free();
    const QString problem = CopySample(Sample, disk_ + QStringLiteral("/games/Моя игра"));
    EXPECT_TRUE(problem.contains(QStringLiteral("на диске нет места"))) << problem.toStdString();
    // An empty list means that games, the parent made for the copy, has gone too.
    EXPECT_EQ(Contents(disk_), QStringList());
    EXPECT_EQ(Free(), free);
}

TEST_F(SmallDisk, AnEmptyFolderChosenStaysButEmpty) {
    const QString chosen = disk_ + QStringLiteral("/Моя игра");
    ASSERT_TRUE(QDir().mkpath(chosen));
    const QString problem = CopySample(Sample, chosen);
    EXPECT_TRUE(problem.contains(QStringLiteral("на диске нет места"))) << problem.toStdString();
    // The folder was there before the copy, so it alone remains, with the empty hash that Contents
    // gives a folder.
    EXPECT_EQ(Contents(disk_), QStringList{QStringLiteral("Моя игра ") + QString::number(qHash(QByteArray()))});
}

}  // namespace
}  // namespace tarvelin::launcher
