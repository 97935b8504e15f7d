// SPDX-License-Identifier: GPL-3.0-or-later
// A picture that cannot be loaded: the error box with the loader's message, and the button keeps
// what it showed.
#include "mainwindow_fixture.h"

#include "ErrorReport.h"
#include "QuestionGlyphs.h"
#include "Ura.h"

using namespace tarvelin;

namespace mainwindow_test {
namespace {

// Selects the button the test works on. The three cell kinds are looked up on the board once the
// window is shown, while the question button has a fixed name and needs a deck opened first.
enum class Target { Water, Deck, Prize, QuestionOfLevel2 };

struct PictureFault {
    const char* name;
    const char* file;
    QByteArray (*contents)();  // null: the file is missing
    // Must be a button whose click loads the file above: im/2end.bmp goes with the level 2
    // question, im/kor.bmp with a deck.
    Target target;
};

// A well-formed image under a .bmp name, so it is refused for its format and not for damaged data.
QByteArray PngBytes() {
    QImage image(44, 44, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class BrokenPicture : public MainWindowTest, public ::testing::WithParamInterface<PictureFault> {};

TEST_P(BrokenPicture, ShowsTheLoadersMessageAndLeavesTheButtonAsItWas) {
    const PictureFault& fault = GetParam();
    UseFolder(FixtureFolder());
    // Done before Start(), so the window never sees the good picture. An empty array still comes
    // from a non-null function, so that case writes a file of zero bytes and doesn't remove it.
    if (fault.contents) Folder().Write(fault.file, fault.contents());
    else Folder().Remove(fault.file);
    Start();

    ImageButton* button = nullptr;
    switch (fault.target) {
    case Target::Water:
        button = CellButton(CellsHolding(tarvelin::ckWater).front());
        break;
    case Target::Deck:
        button = CellButton(CellsHolding(tarvelin::ckDeck).front());
        break;
    case Target::Prize:
        button = CellButton(CellsHolding(tarvelin::ckPrize).front());
        break;
    case Target::QuestionOfLevel2:
        // A question button answers only while a question is owed. The deck's own picture is
        // intact here, so this click adds no error box.
        Click(CellsHolding(tarvelin::ckDeck).front());
        // Theme 3, level 2: its used picture is im/2end.bmp.
        button = Button("spb32");
        break;
    }
    ASSERT_NE(button, nullptr);
    const QImage before = button->Picture();
    const bool question = fault.target == Target::QuestionOfLevel2;
    if (question) EXPECT_TRUE(PickQuestion(button->objectName()).isNull()) << "no question after the failure";
    else Click(button->objectName());

    // Stops the test here if no box was recorded, since front() needs one.
    ASSERT_EQ(boxes_.Boxes().size(), 1u) << boxes_.Texts().join("; ").toStdString();
    const SeenBox& box = boxes_.Boxes().front();
    const QString expected = fault.contents ? QStringLiteral("Bitmap image is not valid.")
                                            : QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                                                  .arg(Folder().Path(fault.file));
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.caption, ErrorReport::ProgramTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(box.icon, QMessageBox::Critical);

    // Two null images compare equal, so the checks below also pin down what the button showed at
    // first.
    EXPECT_EQ(button->Picture(), before);
    if (question) EXPECT_TRUE(SamePicture(button->Picture(), FreshQuestionPicture(2)));
    else EXPECT_TRUE(button->Picture().isNull());
    EXPECT_EQ(button->Tag(), 1) << "opened or used all the same";
    // The rules stopped at the failed picture: nothing counted, a question still owed after a deck.
    EXPECT_EQ(TargetsShown(), question ? 1 : 0);
    // One deck shown less no used pictures gives 1. A missing or unreadable file reads as a null
    // image, which SamePicture never matches.
    EXPECT_EQ(QuestionsOwedShown(), question ? 1 : 0);
    EXPECT_FALSE(Form2.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenPicture,
    ::testing::Values(PictureFault{"MissPictureMissing", "im/mimo.bmp", nullptr, Target::Water},
                      PictureFault{"DeckPictureIsPng", "im/kor.bmp", PngBytes, Target::Deck},
                      PictureFault{"DeckPictureIsGarbage", "im/kor.bmp", [] { return QByteArray("BM not a bitmap at all"); },
                                   Target::Deck},
                      PictureFault{"PrizePictureMissing", "im/priz.bmp", nullptr, Target::Prize},
                      PictureFault{"UsedPictureMissing", "im/2end.bmp", nullptr, Target::QuestionOfLevel2},
                      PictureFault{"UsedPictureIsEmpty", "im/2end.bmp", [] { return QByteArray(); }, Target::QuestionOfLevel2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mainwindow_test
