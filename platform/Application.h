#pragma once

class QApplication;

namespace tarvelin {

// Sets the application up as the forms expect it: one style on every desktop, the type faces
// mapped, and hiding windows never ending the program (only closing the main window does).
void PrepareApplication(QApplication& app);

}  // namespace tarvelin
