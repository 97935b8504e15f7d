// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvelin::launcher {

// The game reads every file relative to its working directory; the launcher reads and writes
// them the same way, from inside the folder, and comes back afterwards.
class InFolder {
public:
    explicit InFolder(const QString& folder);
    ~InFolder();
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    bool Entered() const { return entered_; }

private:
    QString previous_;
    bool entered_ = false;
};

}  // namespace tarvelin::launcher
