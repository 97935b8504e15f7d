// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures replaced in the editor from any picture file, and what the game's own bitmap loader
// then reads: size, transparent colour, pixels.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "Bitmap.h"
#include "CraftedFolder.h"
#include "Dialogs.h"
#include "EditorDriver.h"
#include "PictureCheck.h"
#include "ImageButton.h"

namespace tarvelin::launcher {
namespace {

// These tests replace pictures in the editor and read the saved bitmaps back with LoadBitmapFile
// and WithTransparentKey, so they judge what the loader gets rather than what the editor shows. A
// test draws an image, saves it outside the game's folder, hands its path to the window through
// AskPicture, clicks a slot's button and saves. AskPicture must be set before the click. Other
// tests remove or spoil pictures before the editor opens and then read the notes and findings.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 92 × 60: blue, a red disc in the middle, a yellow bar along the top.
QImage Drawing(QImage::Format format = QImage::Format_RGB32, bool seeThroughBackground = false) {
    QImage image(92, 60, format);
    image.fill(seeThroughBackground ? QColor(Qt::transparent) : QColor(0, 0, 255));
    QPainter painter(&image);
    // Without a pen the disc gets no outline, so the drawing has no fourth colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    // Radius 22 around (46, 30) spans rows 8 to 52, so the disc begins where the 8 rows of the bar
    // end.
    painter.drawEllipse(QPoint(46, 30), 22, 22);
    painter.fillRect(0, 0, 92, 8, QColor(255, 255, 0));
    return image;
}

// Compares channel by channel. A tolerance of 0 demands the exact colour; alpha is not looked at.
bool Near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class EditorPicturesTest : public testing::Test {
protected:
    // The format serves both as the name of Qt's image writer and, in lower case, as the file's
    // extension: "PNG" gives drawing.png. A second image of the same format in one test overwrites
    // the first.
    QString Source(const QImage& image, const char* format) {
        const QString path = sources_.filePath(QStringLiteral("drawing.") + QString::fromLatin1(format).toLower());
        // EXPECT rather than ASSERT, since a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // What the game's button loads from the folder's picture.
    QImage Loaded(const char* name) const {
        return LoadBitmapFile(QFile::encodeName(folder_.Path(QStringLiteral("im/")) + QString::fromLatin1(name)).toStdString());
    }

    CraftedFolder folder_;
    // Kept apart from folder_, so the source drawing never appears among the game's own files.
    QTemporaryDir sources_;
};

// The format also becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
struct SourceCase {
    const char* format;
    int tolerance;  // JPEG keeps colours only nearly
};

class ReplacedFromFileTest : public EditorPicturesTest, public testing::WithParamInterface<SourceCase> {};

TEST_P(ReplacedFromFileTest, IsScaledToTheCellKeepingItsProportionsAndSavedAsABitmapTheGameReads) {
    EditorDriver editor(folder_.Path());
    const QString source = Source(Drawing(), GetParam().format);
    // Stands in for the file dialog: the click on "replace" gets this path at once. The path is
    // captured by value, so the callback does not depend on the local variable.
    editor.Window().AskPicture = [source] { return source; };
    editor.ClickPicture(QStringLiteral("kor"), "replace");
    EXPECT_TRUE(editor.Window().Modified());
    editor.Save();

    const QImage loaded = Loaded("kor.bmp");
    // The larger side decides the scale: 46 / 92 = 0.5, and 60 × 0.5 = 30. The height is not
    // filled up to 46.
    ASSERT_EQ(loaded.size(), QSize(46, 30)) << "92 × 60 into 46 × 46";
    const int t = GetParam().tolerance;
    // The points are the drawing's halved: the disc's centre (46, 30) becomes (23, 15), and the
    // bar's 8 rows become 4, so row 1 lies within it. They keep away from edges, where scaling
    // blends colours, which is why PNG can be held to tolerance 0.
    EXPECT_TRUE(Near(loaded.pixelColor(23, 15), QColor(255, 0, 0), t)) << "the disc in the middle";
    EXPECT_TRUE(Near(loaded.pixelColor(2, 1), QColor(255, 255, 0), t)) << "the bar along the top";
    EXPECT_TRUE(Near(loaded.pixelColor(2, 28), QColor(0, 0, 255), t)) << "the background";
    // The game's key: the bottom-left pixel's colour, here the blue background.
    const QImage keyed = WithTransparentKey(loaded);
    // Row 29 is the last of 30, so this is the bottom-left pixel itself. The disc and the bar must
    // stay opaque.
    EXPECT_EQ(qAlpha(keyed.pixel(0, 29)), 0);
    EXPECT_EQ(qAlpha(keyed.pixel(23, 15)), 255);
    EXPECT_EQ(qAlpha(keyed.pixel(2, 1)), 255);
    EXPECT_LT(TransparentShare(loaded), MostlyTransparent);
}

INSTANTIATE_TEST_SUITE_P(Formats, ReplacedFromFileTest,
                         testing::Values(SourceCase{"PNG", 0}, SourceCase{"JPEG", 40}),
                         [](const testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.format); });

TEST_F(EditorPicturesTest, ASeeThroughPngGetsAFrameInAnUnusedColourThatKeysOutExactlyItsSeeThroughParts) {
    EditorDriver editor(folder_.Path());
    const QString source = Source(Drawing(QImage::Format_ARGB32, true), "PNG");
    editor.Window().AskPicture = [source] { return source; };
    editor.ClickPicture(QStringLiteral("1end"), "replace");
    editor.Save();
    const QImage loaded = Loaded("1end.bmp");
    // An upper bound, not an exact size: the drawing is wider than high, so its proportions leave
    // the height below the cell's 33.
    ASSERT_LE(loaded.width(), 33);
    ASSERT_LE(loaded.height(), 33);
    const QImage keyed = WithTransparentKey(loaded);
    const QPoint middle(loaded.width() / 2, loaded.height() / 2);
    EXPECT_EQ(qAlpha(keyed.pixel(middle)), 255) << "the disc shows";
    EXPECT_TRUE(Near(loaded.pixelColor(middle), QColor(255, 0, 0), 0));
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0) << "the frame keys out";
    // Two pixels in from the left and from the bottom, past the frame, in a corner the disc does
    // not reach.
    EXPECT_EQ(qAlpha(keyed.pixel(2, loaded.height() - 3)), 0) << "so does the see-through corner inside it";
}

TEST_F(EditorPicturesTest, APictureMostlyInItsCornerColourIsFramedWhenTheTeacherAgrees) {
    QImage white(60, 60, QImage::Format_RGB32);
    white.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the image is finished before it
    // is saved. The black square covers 64 of 3600 pixels; with white as the key, about 98 in 100
    // would vanish.
    QPainter(&white).fillRect(26, 26, 8, 8, Qt::black);
    EditorDriver editor(folder_.Path());
    const QString source = Source(white, "PNG");
    editor.Window().AskPicture = [source] { return source; };

    // The first round answers "cancel", which must leave the picture as it was. The second needs a
    // newly armed answer, because each one serves a single box.
    auto asked = WhenDialogShows(QStringLiteral("MostlyTransparent"),
                                 [](QDialog* box) { box->findChild<QPushButton*>(QStringLiteral("cancel"))->click(); });
    editor.ClickPicture(QStringLiteral("mimo"), "replace");
    EXPECT_TRUE(*asked);
    EXPECT_FALSE(editor.Window().Modified()) << "cancelled: nothing replaced";

    asked = WhenDialogShows(QStringLiteral("MostlyTransparent"),
                            [](QDialog* box) { box->findChild<QPushButton*>(QStringLiteral("frame"))->click(); });
    editor.ClickPicture(QStringLiteral("mimo"), "replace");
    EXPECT_TRUE(*asked);
    editor.Save();
    const QImage loaded = Loaded("mimo.bmp");
    EXPECT_EQ(loaded.size(), QSize(46, 46));
    EXPECT_LT(TransparentShare(loaded), 20) << "only the frame keys out";
    // The point lies inside the frame but far from the black square in the middle, so it is white
    // from the source. It stays opaque because the key is now the frame's colour.
    EXPECT_EQ(qAlpha(WithTransparentKey(loaded).pixel(5, 40)), 255) << "the white inside stays";
}

TEST_F(EditorPicturesTest, UndoTakesAReplacementBackAndAsWasBringsTheSamplesPicture) {
    const QByteArray original = FileBytes(folder_.Path(QStringLiteral("im/priz.bmp")));
    const QImage sample = LoadBitmapFile(TARVELIN_SAMPLE_DIR "/im/priz.bmp");
    EditorDriver editor(folder_.Path());
    const QString source = Source(Drawing(), "PNG");
    editor.Window().AskPicture = [source] { return source; };
    editor.ClickPicture(QStringLiteral("priz"), "replace");
    editor.Undo();
    EXPECT_FALSE(editor.Window().Modified());
    editor.Save();
    // Compared as bytes, not pixels: even a rewritten file with the same picture would fail.
    EXPECT_EQ(FileBytes(folder_.Path(QStringLiteral("im/priz.bmp"))), original) << "an undone picture is not written";

    editor.ClickPicture(QStringLiteral("priz"), "replace");
    editor.Save();
    EXPECT_EQ(Loaded("priz.bmp").size(), QSize(46, 30));
    editor.ClickPicture(QStringLiteral("priz"), "restore");
    // The disk now holds the drawing, so bringing back the sample's picture is a change to be
    // saved.
    EXPECT_TRUE(editor.Window().Modified());
    editor.Save();
    EXPECT_EQ(Loaded("priz.bmp"), sample);
    // The history survives a save. This step brings the drawing back while the disk holds the
    // sample's picture, so the window counts as modified again.
    editor.Undo();
    EXPECT_TRUE(editor.Window().Modified()) << "the saved picture differs from the one the undo brings";
}

TEST_F(EditorPicturesTest, MissingAndBrokenPicturesAreMarkedWithTheirReason) {
    folder_.Remove(QStringLiteral("im/kor.bmp"));
    // The eight bytes of PNG's signature and 11 of text, 19 in all, under a .bmp name. The note
    // has to name PNG, so the kind is told from the content, not from the extension.
    folder_.Write(QStringLiteral("im/2end.bmp"), QByteArray("\x89PNG\r\n\x1A\n not really", 19));
    EditorDriver editor(folder_.Path());
    // Every slot has a child called "note", so the slot's own widget is found first and the search
    // goes on inside it.
    const auto note = [&](const char* slot) {
        return editor.Window().findChild<QWidget*>(QStringLiteral("picture_") + QString::fromLatin1(slot))
            ->findChild<QLabel*>(QStringLiteral("note"))
            ->text();
    };
    EXPECT_TRUE(note("kor").contains(QStringLiteral("картинки нет"))) << note("kor").toStdString();
    EXPECT_TRUE(note("2end").contains(QStringLiteral("PNG"))) << note("2end").toStdString();
    EXPECT_TRUE(editor.Findings().join(u'\n').contains(QStringLiteral("im/kor.bmp")));
    const QString source = Source(Drawing(), "PNG");
    editor.Window().AskPicture = [source] { return source; };
    editor.ClickPicture(QStringLiteral("kor"), "replace");
    editor.Save();
    EXPECT_EQ(Loaded("kor.bmp").size(), QSize(46, 30));
    EXPECT_FALSE(editor.Findings().join(u'\n').contains(QStringLiteral("im/kor.bmp"))) << "replaced and saved";
}

TEST_F(EditorPicturesTest, AFolderWithoutItsPictureFolderMarksEveryPictureSaysSoOnceAndAgainAfterASave) {
    folder_.Remove(QStringLiteral("im"));
    EditorDriver editor(folder_.Path());
    // Returns the label instead of its text, because its style is checked as well. The text is
    // read anew at each call, so the same lambda serves after the save.
    const auto note = [&](const char* slot) {
        return editor.Window().findChild<QWidget*>(QStringLiteral("picture_") + QString::fromLatin1(slot))
            ->findChild<QLabel*>(QStringLiteral("note"));
    };
    for (const char* slot : {"mimo", "kor", "priz", "1end", "2end", "3end", "4end", "5end"}) {
        EXPECT_TRUE(note(slot)->text().contains(QStringLiteral("папки im нет"))) << slot << ": " << note(slot)->text().toStdString();
        EXPECT_TRUE(note(slot)->styleSheet().contains(QStringLiteral("color"))) << slot << " is marked";
    }
    const QString findings = editor.Findings().join(u'\n');
    // All eight slots carry the message, but the list of findings must hold it once and not once
    // for each picture.
    EXPECT_EQ(findings.count(QStringLiteral("папки im нет")), 1) << findings.toStdString();
    EXPECT_FALSE(findings.contains(QStringLiteral("ошибок нет"))) << findings.toStdString();

    // One picture brought back and saved: the folder is there now, the other seven are still missing.
    editor.ClickPicture(QStringLiteral("mimo"), "restore");
    editor.Save();
    EXPECT_EQ(Loaded("mimo.bmp").size(), QSize(46, 46));
    const QString after = editor.Findings().join(u'\n');
    // With the folder back, the message about it gives way to one for each picture still missing:
    // kor is now reported by its own file name, and its note speaks of the picture.
    EXPECT_FALSE(after.contains(QStringLiteral("папки im нет"))) << after.toStdString();
    EXPECT_FALSE(after.contains(QStringLiteral("im/mimo.bmp"))) << after.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("im/kor.bmp"))) << after.toStdString();
    EXPECT_TRUE(note("kor")->text().contains(QStringLiteral("картинки нет"))) << note("kor")->text().toStdString();
    EXPECT_FALSE(note("mimo")->text().contains(QStringLiteral("нет"))) << note("mimo")->text().toStdString();
}

}  // namespace
}  // namespace tarvelin::launcher
