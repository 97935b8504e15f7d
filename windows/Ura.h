// SPDX-License-Identifier: GPL-3.0-or-later
// Holds TForm2, the prize banner shown before the prize question.
#pragma once
#include "Form.h"
#include "Scale.h"

namespace tarvelin {

class ActiveWindow;
class Label;
class TForm1;

// The prize banner: three seconds of "УРА! ПРИЗОВОЙ ВОПРОС!", then the question window with the
// prize question, not modally. The ticks are counted in the window's tag, which is never reset,
// so the banner works once per run.
class TForm2 : public Form {
    Q_OBJECT
public:
    // The window is laid out, and placed on the screen, at the given scale.
    explicit TForm2(ActiveWindow& activation, const Scale& scale = Scale());

    // The question window the banner hands over to, once at start-up.
    void Connect(TForm1& question);
    // Placed over the main window, whose layout stands at layoutOrigin on the screen.
    void PlaceOverMainLayout(QPoint layoutOrigin);

    Label* Label1 = nullptr;

protected:
    void FormActivate() override;

private:
    static constexpr int AnnouncementTicks = 3;

    void Timer1Timer();

    const Scale scale_;
    TForm1* question_ = nullptr;
};

}  // namespace tarvelin
