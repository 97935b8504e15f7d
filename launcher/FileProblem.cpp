// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileProblem.h"

#include <cerrno>
#include <cstring>

namespace tarvelin::launcher {

// Takes the error as a value, so the caller must pick up errno before another call changes it. The
// text is returned as a copy, independent of strerror's buffer.
std::string FileProblem(int error) {
    switch (error) {
    case ENOSPC: return "на диске нет места";
    case EDQUOT: return "на диске кончилось место, отведённое вам";
    case EFBIG: return "файл слишком велик для этого диска";
    case EROFS: return "диск открыт только для чтения";
    case EACCES:
    case EPERM: return "нет прав";
    default: return std::strerror(error);
    }
}

}  // namespace tarvelin::launcher
