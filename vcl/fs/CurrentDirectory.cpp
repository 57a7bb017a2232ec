#include "CurrentDirectory.h"

#include <cstdlib>
#include <memory>
#include <unistd.h>

RawName CurrentDirectory() {
    // getcwd sizes the buffer itself when given none.
    const std::unique_ptr<char, decltype(&std::free)> path(::getcwd(nullptr, 0), &std::free);
    return path ? RawName(path.get()) : RawName();
}
