// SPDX-License-Identifier: GPL-3.0-or-later
// The game editor driven offscreen as a teacher would: typing, Tab, Enter, paste, saving, undo,
// the question about unsaved changes, «Играть», and folders in other encodings or with lines
// missing or extra.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include "CraftedFolder.h"
#include "Dialogs.h"
#include "EditorDriver.h"

namespace tarvelin::launcher {
namespace {

// These tests open a folder of questions in the editor window through EditorDriver, act on it with
// keys, clicks and the clipboard, and then compare fields, notes, findings and the bytes on disk.
// The question file has 31 lines: five themes of a title and five questions each, then the prize.
// Tests of damaged files change the folder before they make the driver, since the notes describe
// what was found on opening. Box answers are armed before the action that opens the box. Line
// numbers count from 1, while lists of expected lines count from 0.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the last line its CR LF as well, so 31 lines yield 31 line breaks. Comparing a saved file
// with this also checks its ending and that nothing follows the prize.
QByteArray Joined(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The decoder's call returns a lazy object, and turning it into the QString result runs the
// decoding while the decoder still exists. A decoder made for each call carries no half-read
// character from one text to the next.
QString Decoded(const QByteArray& bytes, const char* encoding) {
    QStringDecoder decoder(encoding);
    return decoder(bytes);
}

// A character that the encoding lacks is replaced, not reported. The KOI8-R test therefore looks
// for the substitute byte 0x1A before it relies on the result.
QByteArray Encoded(const QString& text, const char* encoding) {
    QStringEncoder encoder(encoding);
    return encoder(text);
}

// Answers the next question box of that name with the button of that name.
std::shared_ptr<bool> Answer(const char* box, const char* button) {
    // Must be called before the action that opens the box, because that action may not return
    // until the box is answered. The flag is read afterwards: it tells whether the box came at
    // all. The lambda keeps only the pointer to the button's name, so the name must outlive the
    // box, as a string literal does.
    return WhenDialogShows(QString::fromLatin1(box), [button](QDialog* dialog) {
        auto* push = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
        // A failed assertion leaves only this lambda, not the test that armed it.
        ASSERT_NE(push, nullptr) << button;
        push->click();
    });
}

// Each test gets its own fixture object and so its own folder. The driver is a local of the test
// body and is gone before folder_ is destroyed.
class EditorTest : public testing::Test {
protected:
    QString QuestionFile() const { return folder_.Path(QStringLiteral("que/vopros.txt")); }
    CraftedFolder folder_;
};

TEST_F(EditorTest, ChangedTitleAndQuestionAreSavedInWindows1251WithTheOther29LinesByteForByte) {
    const QByteArray original = FileBytes(QuestionFile());
    EditorDriver editor(folder_.Path());
    ASSERT_EQ(editor.Focused(), editor.Field(1)) << "the focus starts in theme 1's title";
    EXPECT_EQ(editor.Text(1), QStringLiteral("Природа"));
    // Ctrl+A selects the old title, so the typing that follows replaces it instead of adding to
    // it.
    QTest::keyClick(editor.Focused(), Qt::Key_A, Qt::ControlModifier);
    editor.Type(QStringLiteral("Растения"));
    editor.Retype(9, QStringLiteral("Какая планета ближе всех к Солнцу?"));
    EXPECT_TRUE(editor.Window().Modified());
    editor.Save();
    EXPECT_FALSE(editor.Window().Modified());

    QList<QByteArray> expected = CraftedFolder::SampleLines();
    expected[0] = Cp1251(QStringLiteral("Растения"));
    expected[8] = Cp1251(QStringLiteral("Какая планета ближе всех к Солнцу?"));
    EXPECT_EQ(FileBytes(QuestionFile()), Joined(expected));
    // The backup holds the bytes from before the save, not a re-encoded copy of them.
    EXPECT_EQ(FileBytes(QuestionFile() + QStringLiteral(".bak")), original);
    // Hidden files are listed too, so a leftover whose name starts with a dot would also show up.
    // The list comes sorted by name, which the comparison relies on.
    EXPECT_EQ(QDir(folder_.Path(QStringLiteral("que"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("README"), QStringLiteral("vopros.txt"), QStringLiteral("vopros.txt.bak")}))
        << "no temporary file is left behind";
    EXPECT_EQ(editor.Window().findChild<QLabel*>(QStringLiteral("status"))->text().toStdString(),
              "Сохранено в Windows-1251. Прежний файл — que/vopros.txt.bak.");
}

// One character is enough to change the encoding of the whole file. Windows-1251 has neither × nor
// ≠, so all 31 lines are expected in UTF-8, not just the prize that was typed.
TEST_F(EditorTest, TextWithCharactersOutsideWindows1251IsSavedInUtf8AndSaysWhy) {
    EditorDriver editor(folder_.Path());
    editor.Retype(31, QStringLiteral("Сколько будет 2 × 2 ≠ 5?"));
    EXPECT_TRUE(editor.Findings().join(u'\n').contains(QStringLiteral("UTF-8"))) << editor.Findings().join(u'\n').toStdString();
    editor.Save();
    QList<QByteArray> expected;
    // The untouched lines keep their text but not their bytes: each is decoded from Windows-1251
    // and written again as UTF-8.
    for (const QByteArray& line : CraftedFolder::SampleLines()) expected << Decoded(line, "windows-1251").toUtf8();
    expected[30] = QStringLiteral("Сколько будет 2 × 2 ≠ 5?").toUtf8();
    EXPECT_EQ(FileBytes(QuestionFile()), Joined(expected));
    auto* status = editor.Window().findChild<QLabel*>(QStringLiteral("status"));
    EXPECT_TRUE(status->text().contains(QStringLiteral("≠"))) << status->text().toStdString();
}

// The order of the focus is the order of the lines in the file: a title at 1, 7, 13, 19 and 25,
// its five questions after it, and the prize at 31. Thirty Tabs therefore lead from the first
// title to the prize.
TEST_F(EditorTest, TabAndShiftTabGoThemeByThemeTitleFirstThenTheLevelsThenThePrize) {
    EditorDriver editor(folder_.Path());
    for (int line = 2; line <= 31; ++line) {
        QTest::keyClick(editor.Focused(), Qt::Key_Tab);
        ASSERT_EQ(editor.Focused(), editor.Field(line)) << "after line " << line - 1;
    }
    for (int line = 30; line >= 25; --line) {
        QTest::keyClick(editor.Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(editor.Focused(), editor.Field(line));
    }
    EXPECT_FALSE(editor.Window().Modified()) << "moving changes nothing";
}

// A line break inside a field would shift every later line of the file, and the game finds a
// question by its line number. Both ways of getting one in are tried: the Enter key and the
// clipboard.
TEST_F(EditorTest, EnterAndPastedLineBreaksBecomeSpacesAndTheFileKeeps31Lines) {
    EditorDriver editor(folder_.Path());
    editor.Retype(2, QStringLiteral("Первая"));
    QTest::keyClick(editor.Focused(), Qt::Key_Return);
    editor.Type(QStringLiteral("строка"));
    EXPECT_EQ(editor.Text(2), QStringLiteral("Первая строка"));

    // Three kinds of break in one paste: CR LF must become one space, not two, the lone LF one,
    // and the control character 0x1A one, which gives the space before the exclamation mark.
    QApplication::clipboard()->setText(QStringLiteral("из\r\nтрёх\nстрок\x1A!"));
    editor.Retype(3, QString());
    QTest::keyClick(editor.Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.Text(3), QStringLiteral("из трёх строк !"));
    editor.Save();
    const QByteArray saved = FileBytes(QuestionFile());
    EXPECT_EQ(saved.count("\r\n"), 31);
    // Equal counts of CR LF and of LF prove that no LF stands without its CR.
    EXPECT_EQ(saved.count('\n'), 31);
    EXPECT_EQ(saved.split('\n')[2], Cp1251(QStringLiteral("из трёх строк !\r")));
}

TEST_F(EditorTest, UndoAndRedoTakeBackEachFieldsTypingAndBringItAgain) {
    EditorDriver editor(folder_.Path());
    const QString title = editor.Text(1), question = editor.Text(8);
    editor.Retype(1, QStringLiteral("Растения"));
    editor.Retype(8, QStringLiteral("Новый вопрос"));
    editor.Undo();
    EXPECT_EQ(editor.Text(8), question);
    EXPECT_EQ(editor.Text(1), QStringLiteral("Растения"));
    EXPECT_EQ(editor.Focused(), editor.Field(8)) << "the undone field shows";
    editor.Undo();
    EXPECT_EQ(editor.Text(1), title);
    // Modified follows the comparison with the file, not the number of edits: once both texts are
    // back, nothing is left to save.
    EXPECT_FALSE(editor.Window().Modified()) << "back where the file is";
    editor.Redo();
    EXPECT_EQ(editor.Text(1), QStringLiteral("Растения"));
    editor.Redo();
    EXPECT_EQ(editor.Text(8), QStringLiteral("Новый вопрос"));
    EXPECT_TRUE(editor.Window().Modified());
    // Two steps back after two steps forward end at the opened text again, and the save must then
    // reproduce the sample's bytes.
    editor.Undo();
    editor.Undo();
    editor.Save();
    EXPECT_EQ(FileBytes(QuestionFile()), Joined(CraftedFolder::SampleLines()));
}

// Findings and the fields' marks are recomputed after each edit and each undo. The mark is the
// dynamic property "mark": "warning" for a title that is too long, "error" for an empty title,
// "empty" for an empty question, and no text when all is well.
TEST_F(EditorTest, TheMeasuresFollowTheTextAsTypedAndUndone) {
    EditorDriver editor(folder_.Path());
    EXPECT_EQ(editor.Findings(), QStringList{QStringLiteral("Всё поместится, ошибок нет.")});
    editor.Retype(7, QStringLiteral("Очень длинное название темы"));
    ASSERT_EQ(editor.Findings().size(), 1);
    EXPECT_TRUE(editor.Findings()[0].startsWith(QStringLiteral("ПРЕДУПРЕЖДЕНИЕ: que/vopros.txt, строка 7 (тема 2, название)")))
        << editor.Findings()[0].toStdString();
    EXPECT_EQ(editor.Field(7)->property("mark").toString(), QStringLiteral("warning"));
    editor.Retype(7, QString());
    EXPECT_EQ(editor.Field(7)->property("mark").toString(), QStringLiteral("error")) << "an empty title";
    editor.Retype(8, QString());
    EXPECT_EQ(editor.Field(8)->property("mark").toString(), QStringLiteral("empty")) << "an empty question";
    // One run of typing in a field is one step back.
    editor.Undo();
    editor.Undo();
    EXPECT_EQ(editor.Text(7), QStringLiteral("Космос"));
    EXPECT_EQ(editor.Field(7)->property("mark").toString(), QString());
    EXPECT_EQ(editor.Field(8)->property("mark").toString(), QString());
    EXPECT_EQ(editor.Findings(), QStringList{QStringLiteral("Всё поместится, ошибок нет.")});
}

TEST_F(EditorTest, TheCardPreviewShowsTheFocusedQuestionAsTheGameWould) {
    EditorDriver editor(folder_.Path());
    editor.Retype(14, QStringLiteral("Вопрос на карточке"));
    auto* card = editor.Window().findChild<QLabel*>(QStringLiteral("question"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->text(), QStringLiteral("Вопрос на карточке"));
    EXPECT_EQ(card->size(), QSize(377, 361)) << "the card's text area at its real size";
    EXPECT_TRUE(card->wordWrap());
}

// Tab goes from a title to its questions and on: the caption above the preview says what is shown,
// in one line or two, and the preview itself keeps its place.
TEST_F(EditorTest, ThePreviewKeepsItsPlaceAsTheFocusMovesBetweenATitleAQuestionAndThePrize) {
    EditorDriver editor(folder_.Path());
    auto* card = editor.Window().findChild<QWidget*>(QStringLiteral("cardPreview"));
    auto* caption = editor.Window().findChild<QLabel*>(QStringLiteral("previewCaption"));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(caption, nullptr);
    // Gives the preview's position in the window's coordinates after the focus has moved to a
    // line. Comparing these points for a title, a question, the prize and another title shows
    // whether a longer caption pushes the preview down.
    const auto focus = [&](int line) {
        editor.Field(line)->setFocus();
        QApplication::processEvents();  // the caption's new text laid out
        return card->mapTo(&editor.Window(), QPoint(0, 0));
    };
    const QPoint atTitle = focus(1);
    const QString titleCaption = caption->text();
    const QPoint atQuestion = focus(2);
    // The caption has to change here, or the equal positions below would prove nothing.
    EXPECT_NE(caption->text(), titleCaption);
    EXPECT_EQ(atQuestion, atTitle);
    EXPECT_EQ(focus(31), atTitle);
    EXPECT_EQ(focus(7), atTitle);
}

// Run on the tests' own screen of 800 × 600, too small for the questions' rows, and again on one of
// 1024 × 768 (below): the window fits the screen with its buttons in sight either way; only on the
// small one do the pages scroll.
TEST_F(EditorTest, TheWindowFitsTheScreenWithItsButtonsInSight) {
    EditorDriver editor(folder_.Path());
    QWidget& window = editor.Window();
    // The available geometry leaves out space the desktop keeps for itself, such as a task bar, so
    // it can be smaller than the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window.width(), screen.width());
    EXPECT_LE(window.height(), screen.height());
    for (const char* name : {"save", "play", "close"}) {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        // The button's rectangle is moved into the window's coordinates, and contains() demands
        // that all of it lies inside; a button cut at the edge fails.
        EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size()))) << name;
    }
    const bool small = screen.width() < 1024;
    // Checks both directions: the scroll area must exist at a width of 800 and must be absent at
    // 1024.
    EXPECT_EQ(window.findChild<QScrollArea*>(QStringLiteral("pagesScrolling")) != nullptr, small);
}

// One answer to the question about unsaved changes and its outcome. The answer is the object name
// of the button, not its caption. closed tells whether the window goes away, saved whether the
// file on disk differs afterwards.
struct CloseCase {
    const char* answer;
    bool closed;
    bool saved;
};

// Takes folder_ and QuestionFile() from EditorTest and adds the parameter, so each answer runs on
// a fresh folder.
class UnsavedChangesTest : public EditorTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(UnsavedChangesTest, ClosingAsksAndDoesWhatTheTeacherAnswered) {
    const QByteArray original = FileBytes(QuestionFile());
    EditorDriver editor(folder_.Path());
    editor.Retype(1, QStringLiteral("Растения"));
    const auto asked = Answer("UnsavedChanges", GetParam().answer);
    // close() brings up the question box, so its answer had to be armed on the line above.
    editor.Window().close();
    EXPECT_TRUE(*asked);
    EXPECT_EQ(editor.Window().isVisible(), !GetParam().closed);
    EXPECT_EQ(FileBytes(QuestionFile()) != original, GetParam().saved);
}

// Only "cancel" keeps the window open, and only "save" touches the file. "discard" closes it with
// the title still the old one on disk.
INSTANTIATE_TEST_SUITE_P(Answers, UnsavedChangesTest,
                         testing::Values(CloseCase{"save", true, true}, CloseCase{"discard", true, false},
                                         CloseCase{"cancel", false, false}));

// No answer is armed here: a question box would find nobody to press its button. The title was
// typed and taken back, so the history is not empty, yet the text equals the file.
TEST_F(EditorTest, ClosingWithoutChangesAsksNothing) {
    EditorDriver editor(folder_.Path());
    editor.Retype(1, QStringLiteral("Растения"));
    editor.Undo();
    EXPECT_TRUE(editor.Window().close());
}

TEST_F(EditorTest, PlaySavesFirstWhenAskedAndThenStartsTheGame) {
    EditorDriver editor(folder_.Path());
    int played = 0;
    QByteArray seenAtStart;
    // Replaces the window's way of starting the game. It reads the file at the moment of the
    // start, which is what shows that the save came first; reading it after the click would not
    // tell the order.
    editor.Window().Play = [&] {
        ++played;
        seenAtStart = FileBytes(QuestionFile());
        return true;
    };
    editor.Retype(1, QStringLiteral("Растения"));
    auto asked = Answer("SaveBeforePlay", "cancel");
    QTest::mouseClick(editor.Window().findChild<QPushButton*>(QStringLiteral("play")), Qt::LeftButton);
    EXPECT_TRUE(*asked);
    EXPECT_EQ(played, 0);
    // The first answer served one box only, so the second click needs one of its own. This time
    // the answer leads to a save and then to the start.
    asked = Answer("SaveBeforePlay", "save");
    QTest::mouseClick(editor.Window().findChild<QPushButton*>(QStringLiteral("play")), Qt::LeftButton);
    EXPECT_TRUE(*asked);
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(seenAtStart.startsWith(Cp1251(QStringLiteral("Растения\r\n")))) << "saved before the game started";
}

// The sample's text with the signs that KOI8-R lacks (quotes, dashes) made plain, so that a KOI8-R
// file can hold it.
QString InKoi8Signs(QString text) {
    // Each sign is exchanged for exactly one other, so the text keeps its length and its line
    // breaks.
    for (const auto& [from, to] : {std::pair{u'«', u'"'}, {u'»', u'"'}, {u'—', u'-'}, {u'–', u'-'}, {u'№', u'N'}})
        text.replace(QChar(from), QChar(to));
    return text;
}

// The sample is rewritten in KOI8-R on disk before the editor opens it. Its text must come out the
// same in all 31 fields, and the encoding must be named in the notes.
TEST_F(EditorTest, AKoi8FileOpensDecodedAndTheFirstSaveWritesWindows1251KeepingTheOldFile) {
    const QString text = InKoi8Signs(Decoded(FileBytes(QuestionFile()), "windows-1251"));
    const QByteArray koi8 = Encoded(text, "KOI8-R");
    ASSERT_FALSE(koi8.contains('\x1A')) << "every character has a form in KOI8-R";
    folder_.Write(QStringLiteral("que/vopros.txt"), koi8);
    EditorDriver editor(folder_.Path());
    EXPECT_EQ(editor.Text(1), QStringLiteral("Природа"));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (int line = 1; line <= 31; ++line) EXPECT_EQ(editor.Text(line), lines[line - 1]) << "line " << line;
    EXPECT_TRUE(editor.Notes().contains(QStringLiteral("KOI8-R"))) << editor.Notes().toStdString();
    // Reading another encoding does not count as a change by the teacher. Save() must still write
    // the file, since its bytes are to become Windows-1251.
    EXPECT_FALSE(editor.Window().Modified());
    editor.Save();
    EXPECT_EQ(FileBytes(QuestionFile()), Encoded(text, "windows-1251"));
    EXPECT_EQ(FileBytes(QuestionFile() + QStringLiteral(".bak")), koi8);
}

TEST_F(EditorTest, AUtf8FileWithOneLinePastedFromWindows1251OpensEveryLineRight) {
    QList<QByteArray> lines;
    for (const QByteArray& line : CraftedFolder::SampleLines()) lines << Decoded(line, "windows-1251").toUtf8();
    lines[4] = CraftedFolder::SampleLines()[4];
    folder_.WriteLines(lines);
    EditorDriver editor(folder_.Path());
    EXPECT_EQ(editor.Text(5), Decoded(CraftedFolder::SampleLines()[4], "windows-1251"));
    EXPECT_EQ(editor.Text(6), QString::fromUtf8(lines[5]));
    EXPECT_TRUE(editor.Notes().contains(QStringLiteral("Строка 5"))) << editor.Notes().toStdString();
    editor.Save();
    EXPECT_EQ(FileBytes(QuestionFile()), Joined(CraftedFolder::SampleLines())) << "one encoding again";
}

// A line of the Windows-1251 file whose first words were pasted from a UTF-8 text.
TEST_F(EditorTest, ALinePartlyInUtf8OpensRightAndIsSavedInOneEncoding) {
    QList<QByteArray> lines = CraftedFolder::SampleLines();
    const QString meant = Decoded(lines[8], "windows-1251");
    // The search for the second blank starts just after the first one, so the position found ends
    // the second word. Everything before it becomes UTF-8, and the blank and the rest stay
    // Windows-1251.
    const qsizetype blank = meant.indexOf(u' ', meant.indexOf(u' ') + 1);
    lines[8] = meant.left(blank).toUtf8() + Encoded(meant.mid(blank), "windows-1251");
    folder_.WriteLines(lines);
    EditorDriver editor(folder_.Path());
    EXPECT_EQ(editor.Text(9), meant);
    EXPECT_EQ(editor.Text(10), Decoded(lines[9], "windows-1251"));
    EXPECT_TRUE(editor.Notes().contains(QStringLiteral("Часть строки 9"))) << editor.Notes().toStdString();
    editor.Save();
    EXPECT_EQ(FileBytes(QuestionFile()), Joined(CraftedFolder::SampleLines())) << "one encoding again";
}

TEST_F(EditorTest, ACharacterTheGamesFontLacksIsFoundWhileTyping) {
    EditorDriver editor(folder_.Path());
    // The trailing blank leaves the cursor at the end of the text, where the pasted sign is added.
    editor.Retype(2, QStringLiteral("Где мы живём? "));
    // A character beyond one key's text: pasted, as a teacher would bring it in.
    // A sign no font of this machine has: an emoji is drawn wherever an emoji font is installed.
    QApplication::clipboard()->setText(QString::fromUcs4(U"\U0001D800"));
    QTest::keyClick(editor.Focused(), Qt::Key_V, Qt::ControlModifier);
    const QString findings = editor.Findings().join(u'\n');
    // The sign lies beyond U+FFFF and takes two QChars in the text. The finding must name it as
    // one code point, not as two halves.
    EXPECT_TRUE(findings.contains(QStringLiteral("U+1D800"))) << findings.toStdString();
    EXPECT_TRUE(findings.contains(QStringLiteral("строка 2"))) << findings.toStdString();
}

// A line missing from the file differs from an empty one: the field says so in its placeholder,
// besides the error mark of an empty prize. Saving restores the full count of lines.
TEST_F(EditorTest, AFileOf30LinesOpensWithThePrizeMarkedMissingAndSavesAll31) {
    QList<QByteArray> lines = CraftedFolder::SampleLines();
    lines.removeLast();
    folder_.WriteLines(lines);
    EditorDriver editor(folder_.Path());
    EXPECT_TRUE(editor.Notes().contains(QStringLiteral("строк: 30"))) << editor.Notes().toStdString();
    EXPECT_TRUE(editor.Notes().contains(QStringLiteral("призовой вопрос"))) << editor.Notes().toStdString();
    EXPECT_EQ(editor.Text(31), QString());
    EXPECT_TRUE(editor.Field(31)->placeholderText().contains(QStringLiteral("не было"))) << "marked as missing";
    EXPECT_EQ(editor.Field(31)->property("mark").toString(), QStringLiteral("error")) << "an empty prize question";
    editor.Retype(31, QStringLiteral("Призовой"));
    editor.Save();
    lines << Cp1251(QStringLiteral("Призовой"));
    EXPECT_EQ(FileBytes(QuestionFile()), Joined(lines));
}

TEST_F(EditorTest, EveryMissingLineIsMarkedInWordsItsFieldShowsWhole) {
    QList<QByteArray> lines = CraftedFolder::SampleLines();
    // Twelve lines are themes 1 and 2 complete, with six lines each.
    lines = lines.mid(0, 12);
    folder_.WriteLines(lines);
    EditorDriver editor(folder_.Path());
    // The fields get their real sizes only once the window is laid out and shown; measured
    // earlier, the room below could be wrong.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor.Window()));
    // Lines 13-31: the titles of themes 3-5 (fields of one line), their questions and the prize.
    for (int line = 13; line <= 31; ++line) {
        const QPlainTextEdit* field = editor.Field(line);
        const QString mark = field->placeholderText();
        EXPECT_TRUE(mark.contains(QString::number(line))) << "line " << line << ": " << mark.toStdString();
        // Where QPlainTextEdit draws its placeholder, wrapped at word breaks.
        const int margin = static_cast<int>(field->document()->documentMargin());
        const QRect room = field->viewport()->rect().adjusted(margin, margin, 0, 0);
        // The height of the wrapped text is not limited by the room passed in: text that needs
        // more lines gives a taller rectangle. That makes the comparison of heights find a cut
        // placeholder.
        const QRect drawn = field->fontMetrics().boundingRect(room, Qt::AlignTop | Qt::TextWordWrap, mark);
        EXPECT_LE(drawn.height(), room.height()) << "line " << line << ": «" << mark.toStdString() << "» is cut off";
    }
}

TEST_F(EditorTest, QuestionsSavedAsADocumentAreNamedSoAndAnyOtherNoteLeftOut) {
    // WordPad's way of writing the questions: 31 paragraphs of markup, 33 lines in all.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\r\n";
    // The markup's header line, these 31 and the closing brace make the 33 lines. That is over 31,
    // so the note about extra lines would apply if the RTF note did not take its place.
    for (const QByteArray& line : CraftedFolder::SampleLines()) rtf += line + "\\par\r\n";
    folder_.Write(QStringLiteral("que/vopros.txt"), rtf + "}");
    EditorDriver editor(folder_.Path());
    EXPECT_TRUE(editor.Notes().contains(QStringLiteral("не обычный текст, а документ RTF"))) << editor.Notes().toStdString();
    EXPECT_FALSE(editor.Notes().contains(QStringLiteral("строк больше 31"))) << editor.Notes().toStdString();
    EXPECT_TRUE(editor.Text(1).startsWith(QStringLiteral("{\\rtf1"))) << "the file's first line, as the game reads it";
}

TEST_F(EditorTest, AFileOfZeroBytesOpensAsDamagedWithEmptyFields) {
    // There is no line break among the 3000 zero bytes, so the file holds no usable line. The
    // fields must open empty rather than filled with zero characters.
    folder_.Write(QStringLiteral("que/vopros.txt"), QByteArray(3000, '\0'));
    EditorDriver editor(folder_.Path());
    EXPECT_TRUE(editor.Notes().contains(QStringLiteral("только нулевые байты"))) << editor.Notes().toStdString();
    for (const int line : {1, 2, 31}) EXPECT_EQ(editor.Text(line), QString()) << "line " << line;
    editor.Retype(1, QStringLiteral("Природа"));
    editor.Save();
    QFile saved(folder_.Path(QStringLiteral("que/vopros.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith(Cp1251(QStringLiteral("Природа")) + "\r\n")) << "plain text again";
}

TEST_F(EditorTest, ExtraLinesAreShownBeforeAnythingIsSavedAndLeftOutOfTheSave) {
    QList<QByteArray> lines = CraftedFolder::SampleLines();
    // Copied before the extra lines are added; this is what the save must produce.
    const QList<QByteArray> sample = lines;
    lines << Cp1251(QStringLiteral("лишняя строка")) << QByteArray() << Cp1251(QStringLiteral("ещё одна")) << "  ";
    folder_.WriteLines(lines);
    EditorDriver editor(folder_.Path());
    EXPECT_TRUE(editor.Notes().contains(QStringLiteral("строка 32: лишняя строка"))) << editor.Notes().toStdString();
    EXPECT_TRUE(editor.Notes().contains(QStringLiteral("строка 34: ещё одна")));
    EXPECT_FALSE(editor.Notes().contains(QStringLiteral("строка 35"))) << "blank lines at the end are no news";
    editor.Save();
    EXPECT_EQ(FileBytes(QuestionFile()), Joined(sample));
}

// Only the field is limited, to 10000 characters. A save therefore shortens the line in the file,
// and the whole line survives in the backup alone.
TEST_F(EditorTest, ALineOfAMegabyteOpensCutWithANoteAndStaysWholeInTheBackup) {
    QList<QByteArray> lines = CraftedFolder::SampleLines();
    lines[9] = QByteArray(1 << 20, 'a');
    folder_.WriteLines(lines);
    const QByteArray original = FileBytes(QuestionFile());
    EditorDriver editor(folder_.Path());
    EXPECT_EQ(editor.Text(10), QString(10000, u'a'));
    EXPECT_TRUE(editor.Notes().contains(QStringLiteral("Строки 10 длиннее"))) << editor.Notes().toStdString();
    editor.Save();
    // Every character here is a one-byte 'a', so 10000 bytes are the 10000 characters the field
    // kept.
    lines[9].truncate(10000);
    EXPECT_EQ(FileBytes(QuestionFile()), Joined(lines));
    EXPECT_EQ(FileBytes(QuestionFile() + QStringLiteral(".bak")), original);
}

TEST_F(EditorTest, AMissingQuestionFileOpensEmptyAndIsCreatedOnSave) {
    // Takes away the whole folder que, not just the file, so the save has to create both.
    folder_.Remove(QStringLiteral("que"));
    EditorDriver editor(folder_.Path());
    EXPECT_TRUE(editor.Notes().contains(QStringLiteral("нет"))) << editor.Notes().toStdString();
    editor.Retype(1, QStringLiteral("Тема"));
    editor.Save();
    // Thirty-one empty lines: a save writes a CR LF for each field left empty, so every later line
    // keeps its number.
    QList<QByteArray> lines(31);
    lines[0] = Cp1251(QStringLiteral("Тема"));
    EXPECT_EQ(FileBytes(QuestionFile()), Joined(lines));
    // There was no file before: no copy of one is made, and none is named to the teacher.
    EXPECT_EQ(QDir(folder_.Path(QStringLiteral("que"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("vopros.txt")});
    EXPECT_EQ(editor.Window().findChild<QLabel*>(QStringLiteral("status"))->text().toStdString(), "Сохранено в Windows-1251.");
}

}  // namespace
}  // namespace tarvelin::launcher
