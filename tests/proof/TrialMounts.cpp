/*
 * Mounts small tmpfs file systems over folders and remembers them until they are undone, after one
 * trial mount has shown whether the process may do so at all.
 */
#include "TrialMounts.h"

#include <TempFolder.h>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace {

std::string Probe() {
    if (::geteuid() != 0)
        return "mounting needs root";
    const TempFolder probe;
    if (::mount("none", probe.Path().c_str(), "tmpfs", 0, "size=64k") != 0)
        return std::string("mounting a tmpfs is refused here: ") + std::strerror(errno);
    ::umount2(probe.Path().c_str(), MNT_DETACH);
    return {};
}

} // namespace

bool TrialMounts::Allowed(std::string* why) {
    static const std::string refusal = Probe();
    if (why)
        *why = refusal;
    return refusal.empty();
}

bool TrialMounts::Tmpfs(const std::string& folder) {
    if (!Allowed() || ::mount("none", folder.c_str(), "tmpfs", 0, "size=256k") != 0)
        return false;
    mounted_.push_back(folder);
    ++made_;
    return true;
}

void TrialMounts::UnmountAll() {
    // Latest first, so a mount over another comes off before it; MNT_DETACH lets go of a mount
    // even while it is still in use.
    while (!mounted_.empty()) {
        ::umount2(mounted_.back().c_str(), MNT_DETACH);
        mounted_.pop_back();
    }
}
