// SPDX-License-Identifier: GPL-3.0-or-later
// The error report: its text, caption and icon, and the guard around every handler.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <stdexcept>

#include "ErrorReport.h"
#include "GameError.h"
#include "Guard.h"
#include "MessageBoxes.h"

using namespace tarvelin;

namespace {

// Two tests feed tables of input and expected text straight to ErrorReport. The other three throw
// inside Guarded and then read what the message box recorded. Those three take the handle from
// DismissNextMessageBox before they call Guarded, because the box opens and is dismissed during
// that call, and the results are read from the handle afterwards.
struct FullStopCase {
    const char16_t* message;
    const char16_t* shown;
};

TEST(ErrorReport, AddsAFullStopUnlessTheLastCharacterIsAtMostAFullStop) {
    // The last character is compared by its code with the full stop, 0x2E. A closing bracket
    // (0x29) or a dash (0x2D) lies below it and gets nothing, while a slash (0x2F) lies just above
    // and gets one. Empty text stays empty.
    const FullStopCase cases[] = {
        {u"File not found", u"File not found."},
        {u"I/O error 5", u"I/O error 5."},
        {u"Why?", u"Why?."},
        {u"Done.", u"Done."},
        {u"Stop!", u"Stop!"},
        {u"Trailing blank ", u"Trailing blank "},
        {u"(aside)", u"(aside)"},
        {u"dash-", u"dash-"},
        {u"slash/", u"slash/."},
        {u"", u""},
        {u"Ошибка", u"Ошибка."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorReport::WithFullStop(QString::fromUtf16(c.message)), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.message).toStdString();
}

TEST(ErrorReport, TitleIsTheFileNameCutAtItsFirstFullStopWithTheRestInLowerCase) {
    // The first letter keeps its case and only the rest is lowered, so "tarvelin" stays as it is.
    // A name that begins with a full stop leaves an empty title.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/local/bin/tarvelin", "tarvelin"},
        {"/opt/game/TARVELIN.EXE", "Tarvelin"},
        {"Tarvelin.v2.exe", "Tarvelin"},
        {"/x/MyGame", "Mygame"},
        {"/x/.hidden", ""},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(ErrorReport::ProgramTitle(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
}

TEST(ErrorReport, AnErrorInAHandlerShowsTheBoxAndTheHandlerStopsThere) {
    auto box = DismissNextMessageBox();
    bool after = false;
    bool before = false;
    Guarded([&] {
        before = true;
        throw tarvelin::GameError("File not found");
        after = true;
    });
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
    ASSERT_TRUE(box->seen);
    EXPECT_EQ(box->text, "File not found.");
    EXPECT_EQ(box->caption, ErrorReport::ProgramTitle(QCoreApplication::applicationFilePath()));
    // This literal is tied to the name of the test's executable; renaming the program means
    // changing it here.
    EXPECT_EQ(box->caption, "platform_errorreport_test");
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    EXPECT_TRUE(box->hadOkButton);
}

TEST(ErrorReport, AnyStandardExceptionIsReportedByItsMessage) {
    auto box = DismissNextMessageBox();
    Guarded([] { throw std::out_of_range("Index out of range"); });
    EXPECT_EQ(box->text, "Index out of range.");
}

TEST(ErrorReport, TextFromFilesIsShownAsPlainText) {
    auto box = DismissNextMessageBox();
    Guarded([] { throw tarvelin::GameError("Cannot open file \"/tmp/<b>x</b>.bmp\". No such file or directory"); });
    EXPECT_EQ(box->text, "Cannot open file \"/tmp/<b>x</b>.bmp\". No such file or directory.");
    // The text alone would compare equal in rich format too; the plain format is what keeps the
    // tags visible as characters.
    EXPECT_EQ(box->format, Qt::PlainText);
}

}  // namespace
