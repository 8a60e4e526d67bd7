#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace sys {

// Rewrites the regular file at path (following symlinks as FollowLinks allows, creating it when
// missing) with the text that edit makes of its current text (at most limit bytes, before and
// after). The file is replaced at once through a temporary, keeping its owner, group and mode;
// where that cannot keep them (another owner, hard links) or the directory refuses new files,
// the changed bytes are written in place. False when the file is not a regular file, is
// unreadable or too large, would grow too large, has no write bit (even for root), is behind a
// link another user planted in a shared directory, or the system refused; the file is then left
// as it was.
bool UpdateFile(const std::string& path, std::size_t limit,
                const std::function<std::string(const std::string&)>& edit);

} // namespace sys
