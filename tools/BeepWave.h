// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The program's beep: 0.4 s of 880 Hz with a soft start and end, 16-bit mono PCM at 44.1 kHz,
// written as a WAV file.
void WriteBeepWave(const std::string& path);
