#pragma once
// Mounts made during a trial: a small tmpfs over a folder, each undone at
// the end (or when the object goes). Mounting needs root and a system that
// lets it; where it does not, Allowed() is false and says why once.

#include <string>
#include <vector>

class TrialMounts {
public:
    TrialMounts() = default;
    ~TrialMounts() { UnmountAll(); }
    TrialMounts(const TrialMounts&) = delete;
    TrialMounts& operator=(const TrialMounts&) = delete;

    // Whether this process may mount; `why` tells the reason when not.
    static bool Allowed(std::string* why = nullptr);

    // Mounts an empty tmpfs over `folder`; false when it could not.
    bool Tmpfs(const std::string& folder);
    // Undoes the mounts, the last first.
    void UnmountAll();
    long Made() const { return made_; }

private:
    std::vector<std::string> mounted_;
    long made_ = 0;
};
