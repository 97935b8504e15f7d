// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it first comes up: every control where the layout puts it and the screen
// before any click. (The score buttons and the keyboard: scorebuttons_test.)
#include "mainwindow_fixture.h"

#include <QFrame>
#include <QPushButton>
#include <QRegularExpression>
#include <map>

#include "QuestionGlyphs.h"

using namespace tarvelin;

namespace mainwindow_test {
namespace {

// One control of the layout. width < 0: a label that sizes itself to its text.
struct Expected {
    // Object name by which the tests look the control up; it also labels the trace of a failing
    // row.
    QString name;
    // Object name of the direct parent, so a control placed in the wrong panel fails even where
    // its coordinates match.
    QString parent;
    // Position and size in the parent's coordinates. With FitsText as the width only the position
    // is compared, and the height of 0 is a filler.
    QRect geometry;
    int fontPixels;
};

// Marks a row whose size comes from the text. A real width is never negative, so the mark can't
// clash with a fixed size.
constexpr int FitsText = -1;

// The layout, written out independently of the program's own table: the irregular controls one by
// one, the repeated ones from their formulas.
std::vector<Expected> ExpectedLayout() {
    // The order of the rows matters as well as their values: ControlsAreCreatedInTheLayoutsOrder
    // compares it, per parent, with the order of the real children.
    std::vector<Expected> rows;
    for (int t = 1; t <= 5; ++t)
        rows.push_back({QStringLiteral("Tema%1").arg(t), "Forma", QRect(725, 120 + 56 * (t - 1), FitsText, 0), 31});
    // Themes run down and levels run across: theme 2, level 3 stands at x = 896 + 48 * 2 = 992, y
    // = 120 + 56 * 1 = 176.
    for (int t = 1; t <= 5; ++t)
        for (int l = 1; l <= 5; ++l)
            rows.push_back({QuestionName(t, l), "Forma", QRect(896 + 48 * (l - 1), 120 + 56 * (t - 1), 37, 37), 11});
    rows.push_back({"Panel", "Forma", QRect(56, 72, 561, 561), 11});
    for (int n = 1; n <= 100; ++n) {
        // Counts row by row from 1: n = 57 gives row 6, column 7, so the cell stands at (342,
        // 293). Cells are 50 wide but 49 apart, so neighbours share a one-pixel edge.
        const int row = (n - 1) / 10 + 1, column = (n - 1) % 10 + 1;
        rows.push_back({CellName(row, column), "Panel", QRect(48 + 49 * (column - 1), 48 + 49 * (row - 1), 50, 50), 11});
    }
    const std::vector<Expected> boardLabels = {
        {"Label1", "Panel", QRect(62, 8, 16, 37), 31},    {"Label2", "Panel", QRect(110, 8, 18, 37), 31},
        {"Label3", "Panel", QRect(158, 8, 18, 37), 31},   {"Label4", "Panel", QRect(206, 8, 18, 37), 31},
        {"Label5", "Panel", QRect(256, 8, 18, 37), 31},   {"Label6", "Panel", QRect(308, 8, 18, 37), 31},
        {"Label7", "Panel", QRect(356, 8, 18, 37), 31},   {"Label8", "Panel", QRect(406, 8, 18, 37), 31},
        {"Label9", "Panel", QRect(454, 8, 18, 37), 31},   {"Label10", "Panel", QRect(494, 8, 34, 37), 31},
        {"Label11", "Panel", QRect(14, 56, 22, 37), 31},  {"Label12", "Panel", QRect(14, 104, 21, 37), 31},
        {"Label13", "Panel", QRect(14, 152, 21, 37), 31}, {"Label14", "Panel", QRect(16, 200, 16, 37), 31},
        {"Label15", "Panel", QRect(14, 248, 23, 37), 31}, {"Label16", "Panel", QRect(14, 296, 21, 37), 31},
        {"Label17", "Panel", QRect(14, 344, 29, 37), 31}, {"Label18", "Panel", QRect(14, 394, 21, 37), 31},
        {"Label19", "Panel", QRect(13, 446, 24, 37), 31}, {"Label20", "Panel", QRect(15, 494, 21, 37), 31},
    };
    rows.insert(rows.end(), boardLabels.begin(), boardLabels.end());
    // Among the children of Forma this panel comes last, after Panel; rows of other parents in
    // between don't affect that order.
    rows.push_back({"Panel1", "Forma", QRect(704, 472, 457, 161), 11});
    rows.push_back({"Red", "Panel1", QRect(88, 24, FitsText, 0), 33});
    rows.push_back({"Green", "Panel1", QRect(320, 24, FitsText, 0), 33});
    rows.push_back({"BitBtn1", "Panel1", QRect(62, 96, 89, 33), 11});
    rows.push_back({"BitBtn2", "Panel1", QRect(296, 96, 83, 33), 11});
    return rows;
}

class MainWindowLayout : public MainWindowTest {
protected:
    // Brings the window up before each test body, so the tests below can read positions,
    // visibility and pixels at once.
    void SetUp() override { Start(); }

    // Renders the widget together with its children, so the point must avoid any child when the
    // widget's own background is meant.
    QColor PixelOf(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }
};

TEST_F(MainWindowLayout, WindowHasItsCaptionClientSizeAndFont) {
    EXPECT_EQ(Forma.windowTitle(), QStringLiteral("Тарвелин"));
    // 1271 x 732 outside, less 8 pixels at the left, right and bottom and a 31-pixel caption bar.
    EXPECT_EQ(Forma.size(), QSize(1255, 693));
    // QFont::family() gives the family asked for, not the one substituted for it, so this holds on
    // a machine without the font.
    EXPECT_EQ(Forma.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Forma.font().pixelSize(), 11);
    EXPECT_TRUE(Forma.isVisible());
}

TEST_F(MainWindowLayout, EveryControlStandsWhereTheLayoutPutsIt) {
    for (const Expected& row : ExpectedLayout()) {
        SCOPED_TRACE(row.name.toStdString());
        QWidget* widget = Control(row.name);
        // A missing control ends the whole test here, since the lines below would dereference
        // null; the remaining rows are then not checked.
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(widget->parentWidget(), nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), row.parent);
        EXPECT_EQ(widget->pos(), row.geometry.topLeft());
        if (row.geometry.width() == FitsText) {
            auto* label = qobject_cast<QLabel*>(widget);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(widget->size(), label->sizeHint()) << "sized to its text";
        } else {
            EXPECT_EQ(widget->size(), row.geometry.size());
        }
        EXPECT_EQ(widget->font().pixelSize(), row.fontPixels);
        EXPECT_EQ(widget->font().family(), QStringLiteral("MS Sans Serif"));
        // True only if every ancestor is visible too, so a hidden panel fails for each control on
        // it.
        EXPECT_TRUE(widget->isVisible());
    }
}

// Siblings stack in the order they were made: the table's order.
TEST_F(MainWindowLayout, ControlsAreCreatedInTheLayoutsOrder) {
    // Grouped by parent because stacking order has a meaning only among siblings; each list keeps
    // the order of the rows.
    std::map<QString, QStringList> expected;
    for (const Expected& row : ExpectedLayout()) expected[row.parent] << row.name;
    for (const auto& [parentName, names] : expected) {
        QWidget* parent = parentName == "Forma" ? static_cast<QWidget*>(&Forma) : Control(parentName);
        ASSERT_NE(parent, nullptr);
        QStringList children;
        // Children that aren't widgets are left out. The lists must match exactly, so an extra or
        // unnamed child widget fails as well as a misplaced one.
        for (QObject* child : parent->children())
            if (child->isWidgetType()) children << child->objectName();
        EXPECT_EQ(children, names) << parentName.toStdString();
    }
}

TEST_F(MainWindowLayout, BoardLabelsNumberTheColumnsAndLetterTheRowsSkippingShortI) {
    const QStringList captions = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                  "A", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "К"};
    // Index 0 belongs to Label1, so captions 0 to 9 are the columns and 10 to 19 the rows: index
    // 19 is Label20, the tenth row.
    for (int i = 0; i < captions.size(); ++i) {
        Label* label = LabelNamed(QStringLiteral("Label%1").arg(i + 1));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), captions[i]);
        // Plain text keeps Qt from reading markup in a caption as formatting.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    for (const char* name : {"BitBtn1", "BitBtn2"}) EXPECT_EQ(Control<QPushButton>(name)->text(), QStringLiteral("ОЧКИ"));
}

TEST_F(MainWindowLayout, PanelsAndScoreLabelsPaintTheirColours) {
    // Read from the window's palette, so the check follows whatever colours the platform or style
    // supplies.
    const QColor buttonFace = Forma.palette().color(QPalette::Button);
    QWidget* panel = Control("Panel");
    // Left of the row letters and right of the last column: the panel's own silver.
    EXPECT_EQ(PixelOf(panel, {5, 300}), QColor(0xC0, 0xC0, 0xC0));
    // The last column ends at x = 48 + 49 * 9 + 49 = 538, and the panel's last pixel is 560, so
    // 552 lies between the cells and the bevel.
    EXPECT_EQ(PixelOf(panel, {552, 300}), QColor(0xC0, 0xC0, 0xC0));
    // A raised bevel: lit at the top left, shaded at the bottom right.
    EXPECT_GT(PixelOf(panel, {0, 300}).lightness(), 0xC0);
    // Silver itself has lightness 0xC0, so the strict comparison fails if no bevel is drawn.
    EXPECT_LT(PixelOf(panel, {560, 300}).lightness(), 0xC0);
    EXPECT_EQ(qobject_cast<QFrame*>(panel)->frameShadow(), QFrame::Raised);
    QWidget* scorePanel = Control("Panel1");
    EXPECT_EQ(PixelOf(scorePanel, {10, 10}), buttonFace);
    EXPECT_EQ(qobject_cast<QFrame*>(scorePanel)->frameShadow(), QFrame::Raised);
    EXPECT_EQ(PixelOf(&Forma, {20, 20}), buttonFace);
    // The captions start with a blank, so their first pixels show the background.
    EXPECT_EQ(PixelOf(Control("Red"), {1, 1}), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(PixelOf(Control("Green"), {1, 1}), QColor(0x00, 0xFF, 0x00));
    // Only the background of the score label is coloured; its text keeps the window's own colour.
    EXPECT_EQ(Control("Red")->palette().color(QPalette::WindowText), Forma.palette().color(QPalette::WindowText));
}

// Unlike MainWindowLayout, this leaves the window unshown until the test asks, so a test can
// choose the folder or look at the state before activation.
class MainWindowFirstScreen : public MainWindowTest {};

TEST_F(MainWindowFirstScreen, ShowsBlankCellsNumberedQuestionsSampleTitlesAndNoPoints) {
    UseFolder(std::make_unique<GameFolder>(GameFolder::Start::Sample));
    Start();
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column) {
            // Each cell must be blank in every respect: no picture, no text, tag 0 and not pressed
            // in.
            ImageButton* cell = CellButton({row, column});
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->Picture().isNull()) << CellName(row, column).toStdString();
            EXPECT_TRUE(cell->text().isEmpty());
            EXPECT_EQ(cell->Tag(), 0);
            EXPECT_FALSE(cell->isDown());
        }
    for (int theme = 1; theme <= 5; ++theme)
        for (int level = 1; level <= 5; ++level) {
            ImageButton* question = Button(QuestionName(theme, level));
            ASSERT_NE(question, nullptr);
            // The expected picture depends on the level alone, so the same level looks alike in
            // all five themes.
            EXPECT_TRUE(SamePicture(question->Picture(), FreshQuestionPicture(level))) << QuestionName(theme, level).toStdString();
            EXPECT_EQ(question->Tag(), 0);
        }
    // The built-in pictures are numbered: no two levels look alike.
    EXPECT_FALSE(SamePicture(Button("spb11")->Picture(), Button("spb12")->Picture()));

    // The sample bank is Windows-1251; its titles are lines 1, 7, 13, 19 and 25.
    QFile bank(Folder().Path("que/vopros.txt"));
    ASSERT_TRUE(bank.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = bank.readAll().split('\n');
    // Five themes of one title and five questions make 30 lines, and the prize question is the
    // 31st.
    ASSERT_GE(lines.size(), 31);
    for (int theme = 1; theme <= 5; ++theme) {
        const QString title = FromCp1251(lines[6 * (theme - 1)]).remove(u'\r');
        const QString caption = LabelNamed(QStringLiteral("Tema%1").arg(theme))->text();
        EXPECT_EQ(caption, title);
        // Equality alone would also pass for two empty strings. Ё and ё are listed separately
        // because they lie outside the А-я range.
        EXPECT_TRUE(caption.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]")))) << caption.toStdString();
    }
    EXPECT_EQ(Forma.Red->text(), QStringLiteral(" 0 "));
    EXPECT_EQ(Forma.Green->text(), QStringLiteral(" 0 "));
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

TEST_F(MainWindowFirstScreen, ThemeLabelsShowLabelUntilTheFirstActivation) {
    UseFolder(FixtureFolder());
    // Start() is not called here, so the labels still hold their initial text.
    for (int theme = 1; theme <= 5; ++theme)
        EXPECT_EQ(LabelNamed(QStringLiteral("Tema%1").arg(theme))->text(), QStringLiteral("Label"));
    // The draw count shows whether the fleet was placed without looking at the board: it must be 0
    // here and above 0 after Show().
    EXPECT_EQ(random.draws, 0) << "nothing placed before the window is shown";
    Forma.Show();
    EXPECT_EQ(LabelNamed("Tema1")->text(), QStringLiteral("Тема 1"));
    EXPECT_GT(random.draws, 0) << "the fleet is placed at the first activation";
}

}  // namespace
}  // namespace mainwindow_test
