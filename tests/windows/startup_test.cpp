// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and exit: the window set, its order, and the exit codes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <initializer_list>
#include <vector>
#include <stdexcept>

#include "CountingBeeper.h"
#include "GameFolder.h"
#include "IconSizes.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "Program.h"
#include "Random.h"
#include "Startup.h"
#include "UgameEnd.h"
#include "Ura.h"
#include "question.h"

using namespace tarvelin;

namespace {

// Each test builds its own Program rather than finding one here, so a test can set up what must be
// in place before the first window exists.
struct Startup : ::testing::Test {
    GameFolder folder;
    CountingBeeper beeper;
    tarvelin::ClockRandom random{5};
};

// Records the windows of the program in the order they are created: Qt announces every new widget
// to itself with a Create event, which the application sees first.
class CreatedWindows : public QObject {
public:
    CreatedWindows() { qApp->installEventFilter(this); }
    ~CreatedWindows() override { qApp->removeEventFilter(this); }
    // Addresses to compare, not objects to use: at its Create event a widget is still inside the
    // QWidget constructor, so it can't yet be cast to Form.
    std::vector<const QObject*> created;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Returning false lets every event go on to its target, so recording changes nothing in
        // how the windows are built.
        if (event->type() == QEvent::Create) created.push_back(object);
        return false;
    }
};

TEST_F(Startup, CreatesTheFourWindowsHiddenInOrderWithTheMainWindowFirst) {
    // The recorder has to stand before the Program, whose constructor creates the windows;
    // installed later, it would miss their Create events.
    CreatedWindows recorder;
    Program program(beeper, random);
    const std::vector<Form*> windows{program.Forma.get(), program.Form1.get(), program.fgend.get(),
                                     program.Form2.get()};
    std::vector<const QObject*> order;
    // Labels, buttons and other child widgets announce themselves too, so the record is cut down
    // to the four windows, keeping its order.
    for (const QObject* object : recorder.created)
        if (std::find(windows.begin(), windows.end(), object) != windows.end()) order.push_back(object);
    EXPECT_EQ(order, (std::vector<const QObject*>(windows.begin(), windows.end())));
    QStringList names;
    for (Form* form : windows) {
        names << form->objectName();
        EXPECT_FALSE(form->isVisible()) << form->objectName().toStdString();
        EXPECT_FALSE(form->Timer1.Enabled()) << form->objectName().toStdString();
        EXPECT_EQ(form->Tag(), 0);
        // Both sides are booleans: true is expected for Forma and false for the other three.
        EXPECT_EQ(form->IsMainWindow(), form == program.Forma.get()) << form->objectName().toStdString();
    }
    EXPECT_EQ(names, (QStringList{"Forma", "Form1", "fgend", "Form2"}));
    EXPECT_EQ(program.activation.Main(), program.Forma.get());
}

TEST_F(Startup, EveryWindowCarriesTheProgramsIconInOneSize) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("tarvelin"));
    const QImage file(QStringLiteral(":/icons/tarvelin-%1.png").arg(WindowIconSize));
    // A missing resource loads as a null image, and the comparisons below would then say nothing
    // about the icon.
    ASSERT_FALSE(file.isNull());
    Program program(beeper, random);
    for (Form* form : std::vector<Form*>{program.Forma.get(), program.Form1.get(), program.fgend.get(), program.Form2.get()}) {
        SCOPED_TRACE(form->objectName().toStdString());
        const QIcon icon = form->windowIcon();
        // Exactly one size is expected, so an icon that also carried a scaled variant fails here
        // before any pixels are compared.
        ASSERT_EQ(icon.availableSizes(), QList<QSize>{file.size()});
        EXPECT_EQ(icon.pixmap(file.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  file.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << "the file's own pixels (a pixmap keeps them premultiplied)";
    }
}

TEST_F(Startup, EachWindowHasItsFrameAndSize) {
    Program program(beeper, random);
    struct Expected {
        Form* form;
        bool framed;
        QSize client;
    };
    const Expected table[] = {
        {program.Forma.get(), true, {1255, 693}},
        {program.Form1.get(), false, {414, 478}},
        {program.fgend.get(), false, {497, 175}},
        {program.Form2.get(), false, {616, 115}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.form->objectName().toStdString());
        // The hint is set on windows without a frame, hence the negation: for Forma the masked
        // flag is 0, which gives true, matching its row.
        EXPECT_EQ(!(row.form->windowFlags() & Qt::FramelessWindowHint), row.framed);
        // QWidget::size() leaves out the window frame, so 1255 by 693 is the inner area of Forma
        // even though it is framed.
        EXPECT_EQ(row.form->size(), row.client);
    }
    EXPECT_EQ(program.Forma->windowTitle(), QString::fromUtf8("Тарвелин"));
    program.Form2->Show();
    EXPECT_EQ(program.Form2->pos(), QPoint(330, 280));
}

// The banner and the cards have no caption bar; the desktop's window list, Alt+Tab and the window
// manager's menus still name them, by the game's title.
TEST_F(Startup, EveryWindowBearsTheGamesTitle) {
    Program program(beeper, random);
    // Each shown, so that its native window carries what the desktop reads.
    for (Form* form : std::initializer_list<Form*>{program.Forma.get(), program.Form1.get(), program.fgend.get(),
                                                  program.Form2.get()}) {
        form->Show();
        EXPECT_EQ(form->windowHandle()->title(), QString::fromUtf8("Тарвелин")) << form->objectName().toStdString();
    }
}

TEST_F(Startup, ClosingTheMainWindowEndsTheLoopWithCodeZeroEvenWithOthersVisible) {
    bool mainWasShown = false;
    bool stillRunningAfterSecondaryClose = false;
    Program* seen = nullptr;
    const int code = RunProgram(*qApp, [&] {
        auto program = std::make_unique<Program>(beeper, random);
        seen = program.get();
        // Set while the program is being made, this timer can fire only once an event loop runs,
        // by which time the main window should be on screen.
        QTimer::singleShot(50, qApp, [&] {
            mainWasShown = seen->Forma->isVisible();
            seen->Form2->Show();
            seen->fgend->Show();
            seen->Form2->Close();  // only hides it
            // A second trip through the event loop: had closing Form2 ended it, this would not run
            // and the flag would stay false. fgend is still visible when Forma closes, so the exit
            // can't come from the last window having gone.
            QTimer::singleShot(20, qApp, [&] {
                stillRunningAfterSecondaryClose = true;
                seen->Forma->Close();
            });
        });
        return program;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(mainWasShown);
    EXPECT_TRUE(stillRunningAfterSecondaryClose);
}

TEST_F(Startup, AnErrorWhileTheWindowsAreCreatedGivesApplicationErrorAndCodeOne) {
    // Armed before RunProgram, because the error box is modal and would hold up the test until
    // something closed it.
    auto box = DismissNextMessageBox();
    // The return type is spelled out because a body that only throws would be deduced as void.
    const int code = RunProgram(*qApp, []() -> std::unique_ptr<Program> {
        throw std::runtime_error("Out of system resources");
    });
    EXPECT_EQ(code, 1);
    ASSERT_TRUE(box->seen);
    EXPECT_EQ(box->caption, "Application Error");
    // The thrown text has no full stop; the box is expected to add one.
    EXPECT_EQ(box->text, "Out of system resources.");
    EXPECT_EQ(box->icon, QMessageBox::Critical);
}

}  // namespace
