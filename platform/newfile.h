// SPDX-License-Identifier: GPL-3.0-or-later
// A new file that never takes the place of another: the bytes are written under a temporary
// name in the folder and, once complete and on the disk, given the first free name of
// `base.ext`, `base_2.ext`, `base_3.ext` ... in one step that fails where the name exists
// (a hard link, or a rename that refuses to replace). Two programs saving at the same moment
// under the same name therefore get two files, each told its own. Links no Qt.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct NewFile {
    std::string path; // the file written; empty where nothing was written
    int error = 0;    // otherwise the errno of the step that failed (ENOSPC, EACCES, EROFS ...)
};

// Writes `bytes` into `folder` as above. Where it fails, nothing is left in the folder.
NewFile WriteNewFile(const std::string &folder, const std::string &base,
                     const std::string &extension, std::string_view bytes);

} // namespace platform
