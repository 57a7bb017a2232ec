// A folder dropped on the real window from a file manager opens in the tree;
// anything else dropped is refused and changes nothing.

#include "WindowFixture.h"

#include <filectrl/DirectoryListBox.h>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

using Names = std::vector<std::string>;
using DropFolder = WindowTest;

// Drags `uriList` (text/uri-list, as file managers send it) over the middle
// of the window and drops it there; returns whether the window took it.
bool Drop(QWidget* window, const QByteArray& uriList) {
    QMimeData data;
    // Only the raw uri-list bytes are set, so the window has to parse them itself, line endings
    // included.
    data.setData(QStringLiteral("text/uri-list"), uriList);
    const QPoint middle = window->rect().center();
    // The entry event goes first, as in a real drag. sendEvent delivers at once, so its acceptance
    // can be read on the next line and compared with that of the drop.
    QDragEnterEvent enter(middle, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    const bool entered = enter.isAccepted();
    QDropEvent drop(middle, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &drop);
    EXPECT_EQ(drop.isAccepted(), entered) << "the drop is taken as its entry was";
    return drop.isAccepted();
}

TEST_F(DropFolder, OneLocalFolderOpensAnythingElseIsRefused) {
    folder.Folder("start");
    folder.Folder("dropped \xC3\xA9t\xC3\xA9");
    folder.File("dropped \xC3\xA9t\xC3\xA9/d.~pa");
    folder.Folder("other");
    folder.Link("link", "dropped \xC3\xA9t\xC3\xA9");
    folder.File("file.txt");
    const std::string start = folder.PathOf("start");
    const std::string dropped = folder.PathOf("dropped \xC3\xA9t\xC3\xA9");
    // Slashes are kept while the rest is percent-encoded, so the path stays a path: a space
    // becomes %20 and é becomes %C3%A9.
    const QByteArray url = "file://" + QByteArray(folder.Path().c_str()).toPercentEncoding("/");
    const auto in = [&url](const char* name) {
        return url + "/" + QByteArray(name).toPercentEncoding();
    };
    const struct {
        const char* what;
        QByteArray uriList;
        bool opens;
    } rows[] = {
        {"a folder", in("dropped \xC3\xA9t\xC3\xA9") + "\r\n", true},
        {"a link to a folder", in("link") + "\r\n", true},
        {"localhost", "file://localhost" + in("dropped \xC3\xA9t\xC3\xA9").mid(7) + "\r\n", true},
        {"a file", in("file.txt") + "\r\n", false},
        {"nothing there", in("missing") + "\r\n", false},
        {"two folders", in("dropped \xC3\xA9t\xC3\xA9") + "\r\n" + in("other") + "\r\n", false},
        {"another machine", "file://elsewhere" + in("other").mid(7) + "\r\n", false},
        {"not a file URL", "https://example.org" + in("other").mid(7) + "\r\n", false},
        {"no URL", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts over in the empty folder, so a refused drop must show `start` and an
        // empty list, whatever the row before opened.
        ASSERT_EQ(::chdir(start.c_str()), 0);
        OpenWindowHere();
        const MessageBoxLog noBox({});
        EXPECT_EQ(Drop(window.get(), row.uriList), row.opens);
        // The link row expects `dropped` too: the tree shows the folder the link leads to, not the
        // path of the link.
        const std::string shown = row.opens ? dropped : start;
        EXPECT_EQ(window->DirectoryListBox->Directory(), shown);
        EXPECT_EQ(window->FileListBox->Directory(), shown);
        EXPECT_EQ(Listed(), row.opens ? Names{"d.~pa"} : Names{});
        CloseWindow();
    }
}

} // namespace
