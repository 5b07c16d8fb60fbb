#pragma once
// Files written for keeps: the content goes to a fresh temporary file beside the target, is flushed
// to the disk and renamed over the target, so that a crash or a full disk leaves the old file or
// the whole new one, never a half one.
#include <filesystem>
#include <string>
#include <string_view>

namespace os {

// Replaces `file` by `bytes`. The temporary file is created with O_EXCL|O_NOFOLLOW (a link lying
// in wait is never followed), takes the old file's permissions, and is removed again on failure;
// the folder is flushed after the rename. False with a message in `error` when anything failed,
// the old file then unchanged.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// Replaces `file` by `bytes` the same way but leaves the flushing to the system: for a file that
// does not outlive the run that reads it (a print's preview), whose readers still never see half.
bool writeTransientFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// Replaces `file` by a copy of `from` the same way, read and written in pieces; a link at `file`
// is replaced, never followed.
bool copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& file, std::string& error);

}  // namespace os
