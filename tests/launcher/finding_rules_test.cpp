// SPDX-License-Identifier: GPL-3.0-or-later
// Findings of the folder check: where a line of the question file shows, how a finding reads and
// what the report's last line says.
#include <gtest/gtest.h>

#include "Finding.h"

namespace tarvelin::launcher {
namespace {

TEST(LinePlace, NamesTheThemeAndLevelOrThePrize) {
    const struct {
        int line;
        const char* place;
    } cases[] = {
        {1, "тема 1, название"}, {2, "тема 1, уровень 1"}, {6, "тема 1, уровень 5"},
        {7, "тема 2, название"}, {9, "тема 2, уровень 2"}, {25, "тема 5, название"},
        {30, "тема 5, уровень 5"}, {31, "призовой вопрос"}, {32, ""}, {0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LinePlace(c.line), c.place) << c.line;
}

TEST(MissingPlaces, WhatAShortFileLeavesEmpty) {
    const struct {
        int lines;
        const char* places;
    } cases[] = {
        {30, "призовой вопрос"},
        {29, "тема 5, уровень 5; призовой вопрос"},
        {20, "тема 4, уровни 2–5; тема 5 целиком; призовой вопрос"},
        {19, "тема 4, уровни 1–5; тема 5 целиком; призовой вопрос"},
        {18, "тема 4 целиком; тема 5 целиком; призовой вопрос"},
        {0, "тема 1 целиком; тема 2 целиком; тема 3 целиком; тема 4 целиком; тема 5 целиком; призовой вопрос"},
    };
    for (const auto& c : cases) EXPECT_EQ(MissingPlaces(c.lines), c.places) << c.lines;
}

TEST(FormatFinding, NamesSeverityFileLineAndPlace) {
    EXPECT_EQ(FormatFinding({Kind::EmptyTitle, "que/vopros.txt", 7, "пустое название темы."}),
              "ОШИБКА: que/vopros.txt, строка 7 (тема 2, название): пустое название темы.");
    EXPECT_EQ(FormatFinding({Kind::TooManyLines, "que/vopros.txt", 32, "лишние строки."}),
              "ПРЕДУПРЕЖДЕНИЕ: que/vopros.txt, строка 32: лишние строки.");
    EXPECT_EQ(FormatFinding({Kind::PictureCropped, "im/kor.bmp", 0, "обрежется."}),
              "ПРЕДУПРЕЖДЕНИЕ: im/kor.bmp: обрежется.");
    EXPECT_EQ(FormatFinding({Kind::NoGameFolder, "", 0, "папки нет."}), "ОШИБКА: папки нет.");
}

TEST(Severity, ErrorsBreakTheGameWarningsDoNot) {
    // The two lists are kept by hand: a new Kind is tested only once it is added to one of them.
    for (Kind kind : {Kind::NoGameFolder, Kind::FolderMissing, Kind::QuestionFileUnreadable, Kind::HugeQuestionFile,
                      Kind::DocumentFile, Kind::ZeroFilledFile,
                      Kind::TooFewLines, Kind::WideEncoding, Kind::WrongEncoding, Kind::MixedEncoding, Kind::ExtraLine,
                      Kind::FolderUnreadable, Kind::EmptyTitle, Kind::EmptyPrize, Kind::PictureUnreadable,
                      Kind::NoUsableFont})
        EXPECT_EQ(SeverityOf(kind), Severity::Error) << kind;
    for (Kind kind : {Kind::TitleTooWide, Kind::QuestionTooLong, Kind::TooManyLines, Kind::SuspectCharacters,
                      Kind::StrayEncoding, Kind::MissingGlyph,
                      Kind::PictureCropped, Kind::PictureTooSmall, Kind::PictureMostlyTransparent,
                      Kind::EmptyQuestion})
        EXPECT_EQ(SeverityOf(kind), Severity::Warning) << kind;
}

TEST(SummaryLine, ReadyOrCounts) {
    const Finding error{Kind::EmptyPrize, "que/vopros.txt", 31, "."};
    const Finding warning{Kind::PictureTooSmall, "im/mimo.bmp", 0, "."};
    EXPECT_EQ(SummaryLine({}), "Игра готова: ошибок и предупреждений нет.");
    EXPECT_FALSE(HasErrors({}));
    // With warnings alone the game still counts as startable, and the zero errors are spelled out.
    EXPECT_EQ(SummaryLine({warning, warning}), "Игра запустится, но посмотрите предупреждения; ошибок: 0, предупреждений: 2.");
    EXPECT_FALSE(HasErrors({warning}));
    // The errors stand on both sides of the warning, so the counts must not depend on the
    // findings' order.
    EXPECT_EQ(SummaryLine({error, warning, error}), "Игра не готова, ошибок: 2, предупреждений: 1.");
    EXPECT_TRUE(HasErrors({warning, error}));
}

}  // namespace
}  // namespace tarvelin::launcher
