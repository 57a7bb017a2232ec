/*
 * Tries the current directory inside a guarded call, then climbs from parent to parent, dropping
 * each error, until the tree reports a directory or "/" has been tried.
 */
#include "StartFolder.h"

#include <base/Exception.h>
#include <core/Dispatch.h>
#include <filectrl/DirectoryListBox.h>
#include <fs/CurrentDirectory.h>
#include <fs/ErrorCodes.h>

#include <cerrno>

void OpenStartFolder(TDirectoryListBox& tree) {
    RawName folder = CurrentDirectory();
    // Taken at once, because a later call could overwrite errno before the guarded code reads it.
    const int unnamed = errno;
    DispatchGuarded([&] {
        if (folder.empty())
            RaiseForErrno(unnamed);
        tree.SetDirectory(folder);
    });
    if (!tree.Directory().empty())
        return;
    if (folder.empty())
        folder = LastKnownCurrentDirectory();
    // The reason has been shown; the folders above are tried without a word.
    while (tree.Directory().empty() && folder != "/") {
        folder = folder.empty() ? RawName("/") : ParentFolder(folder);
        try {
            tree.SetDirectory(folder);
        } catch (const EInOutError&) {
        }
    }
}
