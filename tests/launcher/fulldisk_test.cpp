// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk as the teacher hears of it: every part of the launcher that writes a file names it
// in the same words.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Conversion.h"
#include "NewGame.h"
#include "RegularFile.h"
#include "SmallDisk.h"
#include "WorkingFolder.h"

namespace tarvelin::launcher {
namespace {

const QString Sample = QDir::cleanPath(QStringLiteral(TARVELIN_SAMPLE_DIR));
const QString FullDisk = QStringLiteral("на диске нет места");

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(SmallDisk, EveryWriterNamesAFullDiskInTheSameWords) {
    // A question file in KOI8-R, which the conversion rewrites, put there before the disk fills.
    const QString game = disk_ + QStringLiteral("/game");
    ASSERT_TRUE(QDir().mkpath(game + QStringLiteral("/que")));
    const QByteArray koi8 = Bytes(QStringLiteral(TARVELIN_ENCODINGS_DIR "/sample.koi8-r.txt"));
    ASSERT_FALSE(koi8.isEmpty());
    QFile questions(game + QStringLiteral("/que/vopros.txt"));
    ASSERT_TRUE(questions.open(QIODevice::WriteOnly));
    ASSERT_EQ(questions.write(koi8), koi8.size());
    questions.close();
    Fill();

    std::string converted;
    {
        const WorkingFolder inside(QFile::encodeName(game).toStdString());
        ASSERT_TRUE(inside.Entered());
        const ConversionResult result = ConvertQuestionFile();
        EXPECT_EQ(result.outcome, ConversionResult::Outcome::Failed);
        converted = result.message;
    }
    EXPECT_EQ(Bytes(game + QStringLiteral("/que/vopros.txt")), koi8);
    const QString replaced = ReplaceRegularFile(disk_ + QStringLiteral("/tarvelin-start.ini"), QByteArray(8192, 'x'));
    const QString copied = CopySample(Sample, disk_ + QStringLiteral("/Моя игра"));
    for (const QString& message : {QString::fromStdString(converted), replaced, copied})
        EXPECT_TRUE(message.contains(FullDisk)) << message.toStdString();
}

}  // namespace
}  // namespace tarvelin::launcher
