// Two windows, in two processes, cleaning one folder at once. The second one
// is this test program started again: it opens its window on the folder,
// then waits; the first one, a quarter of the way through its own cleaning,
// lets it clean the whole folder and waits for it. So each meets files the
// other took: the second its list's first quarter, the first all the rest.
// Both end without an error box and the folder is empty.

#include "WindowFixture.h"

#include <filectrl/DirectoryListBox.h>
#include <fs/DeleteFile.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kSharedFolderVariable = "BRIVANE_TEST_SHARED_FOLDER";
constexpr const char* kSharedMaskVariable = "BRIVANE_TEST_SHARED_MASK";
constexpr int kFiles = 2000;

std::string Marker(const std::string& folder, const char* name) {
    return folder + "." + name;
}

void MakeMarker(const std::string& path) {
    ::close(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
}

bool WaitForMarker(const std::string& path) {
    struct stat status {};
    for (int tries = 0; tries < 6000; ++tries) {
        if (::stat(path.c_str(), &status) == 0)
            return true;
        QThread::msleep(10);
    }
    return false;
}

} // namespace

using TwoWindows = WindowTest;

TEST_F(TwoWindows, CleaningOneFolderAtOnceBothEndWithoutAnError) {
    if (const char* shared = std::getenv(kSharedFolderVariable)) {
        OpenWindow();
        window->DirectoryListBox->SetDirectory(shared);
        window->FileListBox->SetMask(QString::fromUtf8(std::getenv(kSharedMaskVariable)));
        ASSERT_EQ(window->FileListBox->Count(), kFiles);
        MakeMarker(Marker(shared, "ready"));
        ASSERT_TRUE(WaitForMarker(Marker(shared, "go")));

        EXPECT_EQ(ClickClean({QStringLiteral("&Oui")}).size(), 1u) << "no error box";
        return;
    }
    // "*.~??" takes the search's way, "*.*" the list's.
    for (const char* mask : {"*.~??", "*.*"}) {
        SCOPED_TRACE(mask);
        TempFolder parent;
        const std::string shared = parent.PathOf("shared");
        parent.Folder("shared");
        for (int index = 0; index < kFiles; ++index)
            parent.File("shared/file-" + std::to_string(index) + ".~pa");

        QProcess second;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kSharedFolderVariable, QString::fromStdString(shared));
        environment.insert(kSharedMaskVariable, QString::fromUtf8(mask));
        second.setProcessEnvironment(environment);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.setWorkingDirectory(QString::fromStdString(parent.Path()));
        second.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=TwoWindows.*")});
        ASSERT_TRUE(second.waitForStarted());
        ASSERT_TRUE(WaitForMarker(Marker(shared, "ready")));

        OpenWindow();
        window->DirectoryListBox->SetDirectory(shared);
        window->FileListBox->SetMask(QString::fromUtf8(mask));
        int deletions = 0;
        SetDeletionFaultForTesting([&](const RawName&) {
            if (++deletions == kFiles / 4) {
                MakeMarker(Marker(shared, "go"));
                second.waitForFinished(60000);
            }
            return 0;
        });
        const auto boxes = ClickClean({QStringLiteral("&Oui")});
        SetDeletionFaultForTesting(nullptr);

        EXPECT_EQ(boxes.size(), 1u) << "no error box";
        EXPECT_EQ(second.state(), QProcess::NotRunning);
        const std::string output = second.readAll().toStdString();
        EXPECT_EQ(second.exitCode(), 0) << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
        EXPECT_TRUE(std::filesystem::is_empty(shared));
        EXPECT_TRUE(Listed().empty());
        TearDown();
    }
}
