// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvelin {
class Form;
}

// The user clicks into a visible window of the program, making it the platform's active window.
// The platform first answers what the program asked of it (its own activations), as it always
// does before a user can click.
void PlatformActivates(tarvelin::Form& form);
