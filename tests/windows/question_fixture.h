// SPDX-License-Identifier: GPL-3.0-or-later
// What the question window's tests share beyond the program's windows: the window's controls by
// name, and a modal showing driven from inside its own event loop.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <memory>

#include "GameFolder.h"
#include "ProgramWindows.h"
#include "UserActions.h"

namespace question_test {

using namespace tarvelin;

struct QuestionWindow : windows_test::ProgramWindows {
    QuestionWindow() : ProgramWindows(1, std::make_unique<GameFolder>()) {}

    TForm1& form = Form1;

    QLabel* Label(const char* name) const {
        auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }
    QAbstractButton* Done() const {
        auto* button = form.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
        EXPECT_NE(button, nullptr);
        return button;
    }
    QString Text(const char* name) const { return ProgramWindows::Text(form, QString::fromLatin1(name)); }
    QString Tim1() const { return Text("tim1"); }
    QString Tim2() const { return Text("tim2"); }

    void Ticks(int count) {
        for (int i = 0; i < count; ++i) form.Timer1.Fire();
    }


    // The host clicks into the main window and then back into the question window.
    void ClickAwayAndBack() {
        Forma.Show();
        ASSERT_EQ(program.activation.Active(), &Forma);
        PlatformActivates(form);
    }

    // Shows the window modally and runs whileUp inside its modal loop. Returns whether whileUp
    // ended the showing; if it did not, the window is closed after a short bound so that a fault
    // fails the test instead of hanging it.
    bool ShowModallyAndRun(std::function<void()> whileUp) {
        auto closedByForce = std::make_shared<bool>(false);
        auto ran = std::make_shared<bool>(false);
        QTimer::singleShot(0, &form, [this, whileUp, closedByForce, ran] {
            *ran = true;
            EXPECT_TRUE(form.ShownModally());
            whileUp();
            if (!form.isVisible()) return;
            QTimer::singleShot(2000, &form, [this, closedByForce] {
                if (!form.ShownModally()) return;
                *closedByForce = true;
                form.Close();
            });
        });
        form.ShowModal();
        EXPECT_TRUE(*ran) << "the modal loop never ran";
        EXPECT_FALSE(form.isVisible());
        return *ran && !*closedByForce;
    }
};

}  // namespace question_test
