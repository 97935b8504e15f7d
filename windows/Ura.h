#pragma once
#include "Form.h"

namespace tarvelin {

class Label;
class Program;

// The prize banner: three seconds of "УРА! ПРИЗОВОЙ ВОПРОС!", then the question window with the
// prize question, not modally. The ticks are counted in the window's tag, which is never reset,
// so the banner works once per run.
class TForm2 : public Form {
    Q_OBJECT
public:
    explicit TForm2(Program& program);

    Label* Label1 = nullptr;

protected:
    void FormActivate() override;

private:
    static constexpr int AnnouncementTicks = 3;

    void Timer1Timer();

    Program& program_;
};

}  // namespace tarvelin
