// Cleaning a fixed target on real folders, after the disk changed between
// the moment it was fixed and the cleaning: only what was fixed and can go
// goes, nowhere but in the folder fixed.

#include <cleaning/CleanTarget.h>
#include <fs/DeleteFile.h>

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// What a cleaning told, in order.
class Recorder : public TCleaningListener {
public:
    // The default of -1 never asks for a stop, because StopAsked requires a value of zero or more.
    explicit Recorder(int stopAfter = -1) : stopAfter_(stopAfter) {}
    // The name arrives as a view, so an own string is built from it and the record does not depend
    // on how long the viewed characters live.
    void Deleted(std::string_view name) override { deleted.emplace_back(name); }
    // Name and message are joined into one string, such as "b.~pa: Fichier introuvable". A refusal
    // with an empty name therefore starts with the colon, which is how the test on a removed
    // folder recognises it.
    void Refused(std::string_view name, const EInOutError& failure) override {
        refused.push_back(std::string(name) + ": " + failure.Message().toStdString());
    }
    // Only deletions count here; refusals do not bring the stop nearer.
    bool StopAsked() override {
        return stopAfter_ >= 0 && static_cast<int>(deleted.size()) >= stopAfter_;
    }
    Names deleted;
    Names refused;

private:
    int stopAfter_;
};

// The null pointer means there is no displayed list to compare with. Matching folders are kept in
// the target, so a cleaning meets them and has to refuse them.
TCleaningTarget MatchingOf(const TempFolder& folder, const char* mask = "*.~pa") {
    return TCleaningTarget::Matching(TFolder::Open(folder.Path()), QString::fromUtf8(mask), nullptr,
                                     TCleaningTarget::TFolders::Kept);
}

} // namespace

TEST(CleanTarget, WhatHappensOnDiskAfterTheTargetIsFixedNeverWidensIt) {
    const std::string notFound = "Fichier introuvable";
    const struct {
        const char* what;
        bool chosen; // the target: "b.~pa" chosen, or every "*.~pa" entry
        std::function<void(const TempFolder&)> change;
        // Written in name order, because the comparison with the folder's names is between vectors
        // and order counts.
        Names left;
        Names refused;
    } rows[] = {
        {"nothing changed", false, [](const TempFolder&) {}, {"keep"}, {}},
        {"a new matching file",
         false,
         [](const TempFolder& f) { f.File("new.~pa"); },
         {"keep", "new.~pa"},
         {}},
        {"a file removed",
         false,
         [](const TempFolder& f) { ::unlink(f.PathOf("b.~pa").c_str()); },
         {"keep"},
         {}},
        {"a file replaced under its name",
         false,
         [](const TempFolder& f) {
             // The replacement is created while b.~pa still exists, so the two files have
             // different inodes. Unlinking first and creating afterwards could hand the same inode
             // number out again, and the row would no longer test a replacement.
             f.File("other");
             ::rename(f.PathOf("other").c_str(), f.PathOf("b.~pa").c_str());
         },
         {"b.~pa", "keep"},
         {}},
        {"the chosen file removed",
         true,
         [](const TempFolder& f) { ::unlink(f.PathOf("b.~pa").c_str()); },
         {"a.~pa", "c.~pa", "keep"},
         {"b.~pa: " + notFound}},
        {"the chosen file replaced",
         true,
         [](const TempFolder& f) {
             // The same change as in the row for a mask, but with another report: a file chosen by
             // name that was replaced is refused aloud, while one taken by a mask is passed over
             // in silence.
             f.File("other");
             ::rename(f.PathOf("other").c_str(), f.PathOf("b.~pa").c_str());
         },
         {"a.~pa", "b.~pa", "c.~pa", "keep"},
         {"b.~pa: " + notFound}},
        {"the chosen file replaced by a folder",
         true,
         [](const TempFolder& f) {
             ::unlink(f.PathOf("b.~pa").c_str());
             // The refusal expected is still "not found": the file that was chosen is gone,
             // whatever now bears its name.
             f.Folder("b.~pa");
         },
         {"a.~pa", "b.~pa", "c.~pa", "keep"},
         {"b.~pa: " + notFound}},
        {"the chosen file read-only",
         true,
         [](const TempFolder& f) { ::chmod(f.PathOf("b.~pa").c_str(), 0444); },
         {"a.~pa", "b.~pa", "c.~pa", "keep"},
         {"b.~pa: Accès au fichier refusé"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        for (const char* name : {"a.~pa", "b.~pa", "c.~pa", "keep"})
            folder.File(name);
        // The target must be fixed before the change runs. In the other order new.~pa would belong
        // to it and would be deleted.
        const TCleaningTarget target =
            row.chosen ? TCleaningTarget::Chosen(TFolder::Open(folder.Path()), {"b.~pa"})
                       : MatchingOf(folder);
        row.change(folder);
        Recorder recorder;

        const TCleaningOutcome outcome = CleanTarget(target, recorder);

        EXPECT_EQ(folder.Names(), row.left);
        EXPECT_EQ(recorder.refused, row.refused);
        // The totals returned must agree with what the listener was told, entry for entry.
        EXPECT_EQ(outcome.Refused, static_cast<std::int64_t>(row.refused.size()));
        EXPECT_EQ(outcome.Deleted, static_cast<std::int64_t>(recorder.deleted.size()));
        ::chmod(folder.PathOf("b.~pa").c_str(), 0644);
    }
}

TEST(CleanTarget, RefusedEntriesStayAndTheRestGoes) {
    TempFolder folder;
    TempFolder outside;
    outside.Folder("dir");
    outside.File("dir/inside.~pa");
    folder.File("a.~pa");
    // POSIX unlink looks at the permissions of the folder, not of the file, so this file stays
    // only because the cleaning itself refuses it.
    folder.File("ro.~pa", "x", /*readOnly=*/true);
    folder.Folder("dir.~pa");
    folder.Link("dirlink.~pa", outside.PathOf("dir"));
    // A link to a file is deleted as an entry of its own, and the file it leads to must survive.
    // The link to a folder above is refused like a folder.
    folder.Link("link.~pa", outside.PathOf("dir/inside.~pa"));
    folder.File("z.~pa");
    Recorder recorder;

    CleanTarget(MatchingOf(folder), recorder);

    EXPECT_EQ(folder.Names(), (Names{"dir.~pa", "dirlink.~pa", "ro.~pa"}));
    EXPECT_EQ(outside.Names(), (Names{"dir"}));
    EXPECT_TRUE(outside.Exists("dir/inside.~pa"));
    // One refusal each for ro.~pa, dir.~pa and dirlink.~pa.
    EXPECT_EQ(recorder.refused.size(), 3u);
    ::chmod(folder.PathOf("ro.~pa").c_str(), 0644);
}

// Whatever becomes of the folder's path, the cleaning acts on the folder
// fixed, or on nothing: never on another folder that took its place.
TEST(CleanTarget, TheFolderFixedOrNothing) {
    TempFolder parent;
    const std::string shown = parent.PathOf("shown");
    const auto file = [](const std::string& path) { std::fclose(std::fopen(path.c_str(), "w")); };
    const struct {
        const char* what;
        // Runs after the target is fixed and works on the paths captured by reference, so each row
        // changes the same "shown" folder.
        std::function<void()> change;
        Names mustStay; // paths below the parent
        Names refused;
    } rows[] = {
        {"renamed, a look-alike in its place",
         [&] {
             ::rename(shown.c_str(), parent.PathOf("moved").c_str());
             ::mkdir(shown.c_str(), 0755);
             file(shown + "/a.~pa");
         },
         {"shown/a.~pa"},
         {}},
        {"replaced by a link to another folder",
         [&] {
             ::rename(shown.c_str(), parent.PathOf("moved").c_str());
             ::mkdir(parent.PathOf("other").c_str(), 0755);
             file(parent.PathOf("other/a.~pa"));
             ::symlink(parent.PathOf("other").c_str(), shown.c_str());
         },
         {"other/a.~pa"},
         {}},
        {"removed, a look-alike in its place",
         [&] {
             ::unlink((shown + "/a.~pa").c_str());
             ::unlink((shown + "/b.~pa").c_str());
             ::rmdir(shown.c_str());
             ::mkdir(shown.c_str(), 0755);
             // The new folder holds a file of the same name, so a cleaning that went by the path
             // would delete it. The single refusal expected has no name before the colon, as it
             // concerns no entry.
             file(shown + "/a.~pa");
         },
         {"shown/a.~pa"},
         {": Fichier introuvable"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ::mkdir(shown.c_str(), 0755);
        for (const char* name : {"/a.~pa", "/b.~pa"})
            file(shown + name);
        const TCleaningTarget target =
            TCleaningTarget::Matching(TFolder::Open(shown), QStringLiteral("*.~pa"), nullptr,
                                      TCleaningTarget::TFolders::Kept);
        // A second handle taken before the change still reaches the original folder once its path
        // is renamed, replaced or removed. The checks below look through it, since the path may by
        // then lead elsewhere.
        const TFolder fixed = target.Folder().Duplicate();
        row.change();
        Recorder recorder;

        CleanTarget(target, recorder);

        EXPECT_EQ(recorder.refused, row.refused);
        struct stat status {};
        // A failing fstatat means the entry is gone. In the removed row the change itself unlinked
        // both files, so there this holds before the cleaning starts.
        for (const char* name : {"a.~pa", "b.~pa"})
            EXPECT_NE(::fstatat(fixed.Fd(), name, &status, AT_SYMLINK_NOFOLLOW), 0)
                << name << " left in the folder fixed";
        for (const std::string& path : row.mustStay)
            EXPECT_EQ(::lstat(parent.PathOf(path).c_str(), &status), 0) << path;
        // The next row creates "shown" afresh, so nothing may be left over. The -f option accepts
        // the paths a row never made, and a link given to rm is removed without being followed.
        const std::string clear = "rm -rf '" + shown + "' '" + parent.PathOf("moved") + "' '" +
                                  parent.PathOf("other") + "'";
        ASSERT_EQ(std::system(clear.c_str()), 0);
    }
}

TEST(CleanTarget, StopsAfterTheEntryInHandWhenAsked) {
    TempFolder folder;
    for (int index = 0; index < 10; ++index)
        folder.File(std::to_string(index) + ".~pa");
    // The answer turns to yes once three deletions were told, so exactly 3 of the 10 files go and
    // 7 remain.
    Recorder recorder(/*stopAfter=*/3);

    const TCleaningOutcome outcome = CleanTarget(MatchingOf(folder), recorder);

    EXPECT_TRUE(outcome.Stopped);
    EXPECT_EQ(outcome.Deleted, 3);
    EXPECT_EQ(folder.Names().size(), 7u);
}

// A target large enough to be shared with a second thread: the listener
// hears of every entry in the target's order, and a stop leaves the target's
// last entries, never a gap, with all that went told.
TEST(CleanTarget, ALargeCleaningIsToldInOrderAndStopsAtAPrefix) {
    // Deletions and refusals share one list, so that entry n told can be compared with entry n of
    // the target. Separate lists would lose their relative order.
    class OrderRecorder : public TCleaningListener {
    public:
        explicit OrderRecorder(int stopAfter) : stopAfter_(stopAfter) {}
        void Deleted(std::string_view name) override { told.emplace_back(name); }
        void Refused(std::string_view name, const EInOutError& /*failure*/) override {
            told.emplace_back(name);
            refused.emplace_back(name);
        }
        // Unlike in Recorder, refused entries count towards the stop as well.
        bool StopAsked() override {
            return stopAfter_ >= 0 && static_cast<int>(told.size()) >= stopAfter_;
        }
        Names told;
        Names refused;

    private:
        int stopAfter_;
    };
    for (const int stopAfter : {-1, 700}) {
        SCOPED_TRACE(stopAfter);
        TempFolder folder;
        Names mustStay;
        for (int index = 0; index < 3000; ++index) {
            const std::string name = "f" + std::to_string(index) + ".~pa";
            // Of the 3000 entries, 7, 507 and so on up to 2507 are read-only files, and the index
            // after each is a folder: 12 entries that must stay, spread over the whole run.
            if (index % 500 == 7) {
                folder.File(name, "x", /*readOnly=*/true);
                mustStay.push_back(name);
            } else if (index % 500 == 8) {
                folder.Folder(name);
                mustStay.push_back(name);
            } else {
                folder.File(name);
            }
        }
        const TCleaningTarget target = MatchingOf(folder);
        OrderRecorder recorder(stopAfter);

        const TCleaningOutcome outcome = CleanTarget(target, recorder);

        // Fatal, and checked before the names are compared by index. The six folders count too, as
        // the target keeps them.
        ASSERT_EQ(target.Size(), 3000u);
        EXPECT_EQ(outcome.Stopped, stopAfter >= 0);
        // After a stop only a lower bound is certain: more than 700 entries may have been told,
        // and the loop below holds each of them to account.
        if (stopAfter < 0)
            EXPECT_EQ(recorder.told.size(), target.Size());
        else
            EXPECT_GE(recorder.told.size(), static_cast<std::size_t>(stopAfter));
        EXPECT_EQ(outcome.Deleted + outcome.Refused,
                  static_cast<std::int64_t>(recorder.told.size()));
        Names refusedExpected;
        for (std::size_t index = 0; index < target.Size(); ++index) {
            const std::string name(target.Name(index));
            // What was told must be a prefix of the target, so an entry's position alone decides
            // whether it was handled.
            const bool told = index < recorder.told.size();
            const bool stays = std::count(mustStay.begin(), mustStay.end(), name) != 0;
            if (told) {
                // Fatal, as one entry out of place would shift the rest and fail again for each of
                // them.
                ASSERT_EQ(recorder.told[index], name) << "told in the target's order";
                if (stays)
                    refusedExpected.push_back(name);
            }
            // f7.~pa exists whether told or not; f20.~pa must be gone if it was told and still be
            // there if it was not.
            EXPECT_EQ(folder.Exists(name), stays || !told) << name;
        }
        EXPECT_EQ(recorder.refused, refusedExpected);
    }
}
