// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace tarvelin {

// Every error of the program is raised as a GameError (or a standard exception) and shown by the
// error report at the handler that was running. The message is UTF-8.
class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarvelin
